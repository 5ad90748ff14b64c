/*
 * Leads between the chooser, the three series panels and the race kinds, and brings the player
 * back to the right rival after a race. StoryRules::AfterRivalRace decides whether Restore plays a
 * story part, reopens the rival's races or does nothing more. Reopening works by a delayed click
 * on the rival's card, with GameData's dialogueSkip set so that the story is passed over. A small
 * component at the end shows or hides a mark for a newly unlocked rival.
 */
#include "frontend/story/RivalMenu.h"

#include <algorithm>

#include "core/model/Rival.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/RaceModesUiManager.h"
#include "frontend/story/DialogueManager.h"
#include "frontend/story/RivalPannel.h"
#include "frontend/story/StoryRules.h"

namespace zv {
namespace {

constexpr float kSecondsBeforeChoosing = 0.1f;  // Game time: the series' cards are made when it first shows.

}  // namespace

void RivalMenu::Bind(Binder& bind) {
    bind.Field("rivalPannel", rivalPannel);
    bind.Field("subMenuPannel", subMenuPannel);
    bind.Field("subMenuPannel_Two", subMenuPannel_Two);
    bind.Field("subMenuPannel_Three", subMenuPannel_Three);
    bind.Field("progressTexts", progressTexts);
    bind.Field("raceUiManager", raceUiManager);
    bind.Field("storyPage", storyPage);
    bind.Action("OpenFromMainPage", this, &RivalMenu::OpenFromMainPage);
    bind.Action("ShowChooser", this, &RivalMenu::ShowChooser);
    bind.Action("OpenSeries", this, &RivalMenu::OpenSeries);
    bind.Action("BackToChooser", this, &RivalMenu::BackToChooser);
    bind.Action("BackToKinds", this, &RivalMenu::BackToKinds);
}

void RivalMenu::OpenFromMainPage() {
    MainMenu& menu = *MainMenu::menu;
    menu.mainMenuPannel->SetActive(false);
    menu.racePannel->SetActive(true);
    menu.ChangeEngineHealthPosition(true);
    raceUiManager->SetRaceType(RaceModesUiManager::kStory);
    raceUiManager->SetBackFromSinglePlayer(storyPage);
    ShowChooser();
}

// Hides all three series before showing the chooser, so no earlier panel stays active;
// ChooseRivalLater goes by which panel is active.
void RivalMenu::ShowChooser() {
    for (const Ref<RivalPannel>& series : {subMenuPannel, subMenuPannel_Two, subMenuPannel_Three}) {
        series->GetNode().SetActive(false);
    }
    rivalPannel->SetActive(true);
    ShowProgress();
}

void RivalMenu::ShowProgress() {
    for (int series = 1; series <= 3; ++series) {
        const std::vector<RivalPtr>& rivals = SeriesRivals(series);
        const auto beaten = std::ranges::count_if(rivals, [](const RivalPtr& rival) { return rival->haveBeaten; });
        // Series count from 1 and the texts from 0, so series 3 writes to progressTexts[2].
        progressTexts[series - 1]->SetText(Locale::Format("story.beaten-of", beaten, rivals.size()));
    }
}

void RivalMenu::OpenSeries(int series) {
    const Ref<RivalPannel> panels[]{subMenuPannel, subMenuPannel_Two, subMenuPannel_Three};
    // Any other number leaves the chooser as it is; without this test the index below would leave
    // the array.
    if (series < 1 || series > 3) return;
    rivalPannel->SetActive(false);
    Node& panel = panels[series - 1]->GetNode();
    panel.Child(0).SetActive(true);  // The cards, not the last rival's races.
    panel.Child(1).SetActive(false);
    panel.SetActive(true);
    if (MainMenu::menu) MainMenu::menu->ButtonClickSound();
}

void RivalMenu::BackToChooser() {
    ShowChooser();
}

void RivalMenu::BackToKinds() {
    MainMenu& menu = *MainMenu::menu;
    ShowChooser();
    menu.showTypesObj->SetActive(true);
    raceUiManager->backButton->SetActive(true);  // Both are hidden after a rival race.
    raceUiManager->ShowAnimationSet(0);
}

// Does nothing while there is no menu instance.
void RivalMenu::RestoreAfterRivalRace(MainMenu& menu) {
    if (instance) instance->Restore(menu);
}

// Tells ahead of Restore which manager will play a story part, and changes nothing itself. It asks
// AfterRivalRace with the same arguments as Restore, so the two agree as long as the game data
// stays the same between them. An empty result means that no part is due.
Ref<DialogueManager> RivalMenu::StoryDueAfterRivalRace() {
    const GameData& game = *GameData::gameData;
    if (!instance || game.toMainPannel || !game.isrival || !game.rival) return {};
    const RivalPlace place = FindRival(game.rival);
    // Series 0 means that the rival belongs to none, and it would give the index -1 below.
    if (place.series == 0) return {};
    const StoryRules::AfterRace next = StoryRules::AfterRivalRace(place.series, place.position, *game.rival, game.showDialogue);
    if (next.kind != StoryRules::AfterRace::Kind::Dialogue) return {};
    const Ref<RivalPannel> panels[]{instance->subMenuPannel, instance->subMenuPannel_Two, instance->subMenuPannel_Three};
    return panels[place.series - 1]->GetNode().Get<DialogueManager>();
}

void RivalMenu::Restore(MainMenu& menu) {
    GameData& game = *GameData::gameData;
    const RivalPlace place = FindRival(game.rival);
    if (place.series == 0) return;

    menu.showTypesObj->SetActive(false);
    raceUiManager->backButton->SetActive(false);
    raceUiManager->SetBackFromSinglePlayer(storyPage);
    rivalPannel->SetActive(false);
    const Ref<RivalPannel> panels[]{subMenuPannel, subMenuPannel_Two, subMenuPannel_Three};
    RivalPannel& series = *panels[place.series - 1];
    // The panel must be active before the switch, because ChooseRivalLater passes over inactive
    // ones.
    series.GetNode().SetActive(true);

    const StoryRules::AfterRace next = StoryRules::AfterRivalRace(place.series, place.position, *game.rival, game.showDialogue);
    switch (next.kind) {
    case StoryRules::AfterRace::Kind::Nothing:
        return;
    case StoryRules::AfterRace::Kind::Resume:
        // ClickSelf hands this flag to StartDialogue, which then ends the part at once and opens
        // the races. The first series has no such step, as its cards lead to the races directly.
        if (place.series != 1) game.dialogueSkip = true;  // The rival's story has been told: straight to its races.
        OpenSubMenuRival();
        return;
    case StoryRules::AfterRace::Kind::Dialogue: {
        const Ref<DialogueManager> dialogue = series.GetNode().Get<DialogueManager>();
        // Without a manager on the panel, the series' cards simply stay on show.
        if (!dialogue) return;
        LoadingAndUnloading::instance->Unload(true);
        menu.EnableGameObj(dialogue->Background());
        dialogue->StartDialogue(game.rival, next.part, false);
        return;
    }
    }
}

// Restarting the one task keeps a second request from clicking the card twice.
void RivalMenu::OpenSubMenuRival() {
    RestartTask(choosing, ChooseRivalLater());
}

// Waits until the active series has a card for each rival, then clicks the card of the rival just
// raced.
Task RivalMenu::ChooseRivalLater() {
    co_await Seconds(kSecondsBeforeChoosing);
    GameData& game = *GameData::gameData;
    int series = 0;
    for (const Ref<RivalPannel>& panel : {subMenuPannel, subMenuPannel_Two, subMenuPannel_Three}) {
        ++series;
        if (!panel->GetNode().ActiveInHierarchy()) continue;
        // With 3 cards made for 8 rivals, for example, it waits another 0.1 seconds and looks
        // again. Returning here keeps dialogueSkip set for that next try.
        if (panel->Buttons().size() != SeriesRivals(series).size()) {
            OpenSubMenuRival();  // Its cards are still to be made.
            co_return;
        }
        // Goes through a copy of the list, so a click that changes the panel's cards cannot
        // disturb the loop.
        for (const Ref<RivalButton>& button : std::vector(panel->Buttons())) {
            if (button->GetRival() == game.rival) button->ClickSelf();
        }
    }
    // Cleared even if no card matched or the click went straight to the races; a flag left set
    // would skip the story of the next rival chosen.
    game.dialogueSkip = false;
}

}  // namespace zv

namespace zv {

void NewRivalMark::Bind(Binder& bind) {
    bind.Field("mark", mark);
}

// Follows the flag every frame but calls SetActive only when the state differs.
void NewRivalMark::Update() {
    const bool due = GameData::gameData->newrivalUnlocked;
    if (mark->ActiveSelf() != due) mark->SetActive(due);
}

}  // namespace zv
