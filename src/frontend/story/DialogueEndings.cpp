// How a part ends, and where the next-story control and the choices lead.
#include "core/model/Rival.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/story/DialogueManager.h"
#include "frontend/story/RivalPannel.h"
#include "frontend/story/SeriesRivalSystem.h"

namespace zv {
namespace {

constexpr float kRequirementSeconds = 2, kClassRequirementSeconds = 3;
constexpr int kCarRival = 1;  // Of the third series: beaten, it offers its car or money.
constexpr int kCarPart = 3, kMoneyPart = 4;
constexpr int kFeePart = 2;  // The second series' acceptance, which the optional fee goes with.

void CloseCurtainAndReopen() {
    LoadingAndUnloading::instance->Unload(true);
}

}  // namespace

// Ends the part in two stages. The controls and panels change at once, but the bubbles, the
// backdrop and the save wait for UnloadingFinished. Reached when the lines run out, from
// SkipStory, and from a start that skips the part.
void DialogueManager::EndDialogue() {
    CloseCurtainAndReopen();
    // A part can end while a line is still waiting or being typed, and those tasks would go on
    // writing into the bubbles.
    lineDisplay.Stop();
    typing.Stop();
    isTyping = false;
    skipButton->SetActive(false);
    nextButtonDialogues->GetNode().SetActive(false);
    garageButton->SetActive(false);

    const StoryRules::Ending ending = StoryRules::EndingOf(Series(), Position(), indexStory);
    switch (ending) {
    case StoryRules::Ending::OpenRaces:
        OpenRaces();
        storyCanvas->SetActive(false);
        if (menu) menu->ChangeEngineHealthPosition(true);
        break;
    case StoryRules::Ending::NextStoryOffer:
        nextButtonStory->SetActive(true);
        if (racesButton) racesButton->SetActive(StoryRules::RacesOpenedBefore(Series(), Position(), rivalSelected->storyPlayed));
        // The flag is used up here, so one refusal by SelectNextStory gives one notice, at the
        // first offer that follows it.
        if (showRequirementsBox) {
            garageButton->SetActive(true);
            ShowRequirement();
            showRequirementsBox = false;
        }
        break;
    case StoryRules::Ending::Close:
    case StoryRules::Ending::CloseUnderChoice:
        storyCanvas->SetActive(false);
        if (menu) menu->ChangeEngineHealthPosition(true);
        break;
    }
    // Runs before the handler below, whose ResetUI saves the game, so that a claim made here is in
    // that save.
    AfterEnding(ending);
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, [this] {
        ClearBubbles();
        ResetUI();
        PartEnded();
    });
}

// The second series hands over the car when a part opens the races of a rival who is already
// beaten. Without the series' system on the node nothing is given.
void DialogueManager::AfterEnding(StoryRules::Ending ending) {
    if (ending != StoryRules::Ending::OpenRaces || !rivalSelected->haveBeaten) return;
    if (const Ref<SeriesTwoRivalSystem> system = GetNode().Get<SeriesTwoRivalSystem>()) system->RivalCarGiving(rivalSelected);
}

void DialogueManagerStoryTwo::AfterEnding(StoryRules::Ending ending) {
    // EndDialogue has just hidden the canvas for this ending, so it is shown again to carry the
    // choice.
    if (ending == StoryRules::Ending::CloseUnderChoice) {
        storyCanvas->SetActive(true);
        if (menu) menu->ChangeEngineHealthPosition(false);
        chooseCarPopUp->SetActive(true);
    }
    // Only the beaten car rival goes further. For example, position 1 with part 4 and no claim yet
    // pays the money, while playing part 4 again finds carClaimed set and pays nothing.
    if (ending == StoryRules::Ending::NextStoryOffer || Position() != kCarRival || !rivalSelected->haveBeaten) return;
    if (indexStory == kMoneyPart && !rivalSelected->carClaimed) {
        // The money stands in for the car, so it is paid once, as the car is given once.
        GameData::gameData->GiveMoney(StoryRules::kMoneyInsteadOfCar, 0);
        rivalSelected->carClaimed = true;
    } else if (indexStory == kCarPart && !rivalSelected->carClaimed) {
        if (const Ref<SeriesThreeRivalSystem> system = GetNode().Get<SeriesThreeRivalSystem>()) {
            system->RivalCarGivingStoryTwo(rivalSelected);
        }
    }
}

void DialogueManager::ShowRequirement() {
    Notices::Show("warning", StoryRules::RequirementKey(Position()), kRequirementSeconds);
}

// Shows the notice that SelectNextStory stored before it started the part.
void DialogueManagerStoryTwo::ShowRequirement() {
    Notices::Show("warning", notificationContent, kClassRequirementSeconds);
}

// Whatever ending EndDialogue chose, the story is then closed and the races open, so even a
// next-story offer does not stay on screen. Clearing dialogueSkip lets the next rival's story play
// normally.
void DialogueManagerStoryTwo::AfterSkippedStart() {
    EndDialogue();
    CloseCurtainAndReopen();
    ResetUI();
    storyCanvas->SetActive(false);
    if (menu) menu->ChangeEngineHealthPosition(true);
    OpenRaces();
    GameData::gameData->dialogueSkip = false;
}

// Leaves the story without running an ending: neither EndingOf nor AfterEnding is consulted.
// ResetUI still saves the game.
void DialogueManager::CloseStory() {
    CloseCurtainAndReopen();
    ResetUI();
    storyCanvas->SetActive(false);
    if (menu) menu->ChangeEngineHealthPosition(true);
}

void DialogueManager::OpenRaces() {
    if (rivalPannel) rivalPannel->EnableGameObjectRivalSeriesTwo(rivalSelected);
}

// Collects the facts about the selected car, the coins and the fee part, and lets StoryRules
// decide. With no car selected the rules get a null pointer instead of empty facts. isExit carries
// the outcome of the previous choice into this one.
void DialogueManager::SelectNextStory() {
    if (!rivalSelected) return;
    const GameData& game = *GameData::gameData;
    const CarPtr car = game.SelectedCar();
    StoryRules::CarFacts facts;
    if (car) facts = {car->carType, car->carClass, car->topspeed};
    const StoryRules::NextStory next = StoryRules::NextStoryFor(Series(), Position(), isExit, car ? &facts : nullptr,
                                                                game.progress.Coins(), PartPlayed(kFeePart));
    using Kind = StoryRules::NextStory::Kind;
    switch (next.kind) {
    case Kind::Nothing:
        return;
    case Kind::Back:
        CloseStory();
        if (rivalPannel) rivalPannel->DisableGameObjectRivalSeriesTwo(rivalSelected);
        return;
    case Kind::OpenRaces:
        CloseStory();
        OpenRaces();
        return;
    case Kind::Play:
        // Set before the part starts: a part with nothing more to say ends at once.
        isExit = showRequirementsBox = next.withNotice;
        notificationContent = next.notice;
        StartDialogue(rivalSelected, next.part, false);
        // Must follow StartDialogue, which hides this panel at every start.
        if (next.offerFee && entryFeeTournament) entryFeeTournament->SetActive(true);
        return;
    }
}

void DialogueManager::TournamentEntryFee() {
    GamePlayProgress& progress = GameData::gameData->progress;
    if (entryFeeTournament) entryFeeTournament->SetActive(false);
    // A balance equal to the fee is enough and leaves 0 coins. With less, the offer is closed all
    // the same and nothing is taken.
    if (progress.Coins() < StoryRules::kEntryFee) {
        Notices::Warn("menu.too-few-coins");
        return;
    }
    progress.SetCoins(progress.Coins() - StoryRules::kEntryFee);
    GameData::gameData->SaveData();
}

// The story's way straight to the races it has opened before: the story goes, as when a part opens them.
void DialogueManager::enableSubButtons() {
    if (!rivalSelected) return;
    CloseStory();
    OpenRaces();
}

void DialogueManagerStoryTwo::Bind(Binder& bind) {
    DialogueManager::Bind(bind);
    bind.Field("chooseCarPopUp", chooseCarPopUp);
    bind.Action("SetChooseCar", this, &DialogueManagerStoryTwo::SetChooseCar);
}

// Starts part 3 for the car or part 4 for the money. The prize is not given here but by
// AfterEnding, once that part has ended.
void DialogueManagerStoryTwo::SetChooseCar(bool car) {
    chooseCar = car;
    chooseCarPopUp->SetActive(false);
    StartDialogue(rivalSelected, car ? kCarPart : kMoneyPart, false);
}

}  // namespace zv
