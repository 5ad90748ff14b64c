/*
 * Looks rivals up in the three series of the game state and runs the panel of one series, which
 * switches between its cards, the chosen rival's races and the series' story. Awake takes the
 * series from the node's name and the parts from the layout, and Start then fills the card list
 * from GameData. ClickAButton and ToStory call Unload and switch nodes through the menu, while
 * EnableGameObjectRivalSeriesTwo and its way back switch them directly. The sub-panel keeps the
 * chosen rival, so BackToCards needs no argument.
 */
#include "frontend/story/RivalPannel.h"

#include <algorithm>

#include "core/shell/LoadingAndUnloading.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollView.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/story/DialogueManager.h"

namespace zv {

// Compares pointers, not contents: a copy of a rival is found nowhere and gets the default place,
// series 0 and position -1. The third rival of the second series gives {2, 2}.
RivalPlace FindRival(const RivalPtr& rival) {
    for (int series = 1; series <= 3; ++series) {
        const std::vector<RivalPtr>& rivals = SeriesRivals(series);
        if (const auto found = std::ranges::find(rivals, rival); found != rivals.end()) {
            return {series, static_cast<int>(found - rivals.begin())};
        }
    }
    return {};
}

// Any number but 1 or 2 gives the third series. The result refers to the list inside GameData, so
// later changes there show through it.
const std::vector<RivalPtr>& SeriesRivals(int series) {
    const GameData& game = *GameData::gameData;
    return series == 1 ? game.rivals : series == 2 ? game.rivals_2 : game.rivals_3;
}

void RivalPannel::Bind(Binder& bind) {
    bind.Optional("scrollRect", scrollRect);  // By default the scroll view around the cards.
    bind.Field("rivalPrefab", rivalPrefab);
    bind.Field("scrollSpeed", scrollSpeed);
    bind.Field("smoothTime", smoothTime);
    bind.Action("ScrollUp", this, &RivalPannel::ScrollUp);
    bind.Action("ScrollDown", this, &RivalPannel::ScrollDown);
    bind.Action("BackToCards", this, &RivalPannel::BackToCards);
}

void RivalPannel::Awake() {
    const std::string& name = GetNode().name;
    series = name == "Series 1" ? 1 : name == "Series 2" ? 2 : 3;
    // These lookups go by child order, so rearranging the nodes in the scene breaks them without
    // any name being wrong.
    mainPannel = &GetNode().Child(0);
    containerTransform = &mainPannel->Child(0).Child(0).Child(0);
    subButtons = GetNode().Child(1).Get<RivalSButtonP>();
    if (!scrollRect) scrollRect = containerTransform->Parent()->Get<ScrollView>();
}

void RivalPannel::Start() {
    menu = MainMenu::menu;
    PopulateButtons();
}

void RivalPannel::PopulateButtons() {
    rivalButtonsList.clear();
    // Old cards are hidden, not destroyed, so the container can have more children than
    // rivalButtonsList, which is rebuilt with the new cards.
    for (Node* old : std::vector(containerTransform->Children())) old->SetActive(false);
    for (const RivalPtr& rival : SeriesRivals(series)) {
        Node& card = rivalPrefab->Instantiate(containerTransform.Get());
        card.name = "Rival" + std::to_string(rivalButtonsList.size());  // By position, for scripts and tests.
        const Ref<RivalButton> button = card.Get<RivalButton>();
        button->rivalPannel = this;
        button->SetRival(rival);
        rivalButtonsList.push_back(button);
    }
}

void RivalPannel::ClickAButton(RivalPtr rival) {
    LoadingAndUnloading::instance->Unload(true);
    menu->DisableGameObj(mainPannel);
    menu->EnableGameObj(&subButtons->GetNode());
    subButtons->SetRival(std::move(rival));
}

void RivalPannel::ToStory() {
    LoadingAndUnloading::instance->Unload(true);
    menu->DisableGameObj(mainPannel);
    if (const Ref<Node> background = StoryBackground()) menu->EnableGameObj(background);
}

void RivalPannel::DisableGameObjectRivalSeriesTwo() {
    ToStory();
}

void RivalPannel::DisableGameObjectRivalSeriesThree() {
    ToStory();
}

void RivalPannel::EnableGameObjectRivalSeriesTwo(RivalPtr rival) {
    // The sub-panel's check on enabling looks at its rival, so it must have this one by then.
    subButtons->SetRival(std::move(rival));
    subButtons->GetNode().SetActive(true);
    mainPannel->SetActive(false);
}

void RivalPannel::DisableGameObjectRivalSeriesTwo(RivalPtr rival) {
    GameData::gameData->UnlockRivals();  // A story part may have opened the next rival; the cards show it.
    mainPannel->SetActive(true);
    subButtons->GetNode().SetActive(false);
    subButtons->SetRival(std::move(rival));
}

void RivalPannel::BackToCards() {
    // GetRival refers to the sub-panel's own field. The by-value parameter copies it, so SetRival
    // does not move from the field it assigns.
    DisableGameObjectRivalSeriesTwo(subButtons->GetRival());
}

Ref<Node> RivalPannel::StoryBackground() const {
    const Ref<DialogueManager> dialogue = GetNode().Get<DialogueManager>();
    return dialogue ? dialogue->Background() : Ref<Node>();
}

void RivalPannel::ScrollUp() {
    StartSmoothScroll(scrollSpeed);
}

void RivalPannel::ScrollDown() {
    StartSmoothScroll(-scrollSpeed);
}

// The step is a fraction of the whole list, clamped at the ends: from 0.8 a step of 0.4 goes to 1,
// not 1.2.
void RivalPannel::StartSmoothScroll(float step) {
    // A second scroll starts from wherever the first had reached.
    RestartTask(scrolling, SmoothScroll(Clamp01(scrollRect->NormalizedPosition() + step)));
}

Task RivalPannel::SmoothScroll(float target) {
    const float start = scrollRect->NormalizedPosition();
    float elapsed = 0;
    // A smoothTime of zero or less skips the loop and its division, and the list jumps straight to
    // the target.
    while (elapsed < smoothTime) {
        scrollRect->SetNormalizedPosition(Lerp(start, target, elapsed / smoothTime));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The loop ends before the ratio reaches 1, so this last write makes the list land exactly on
    // the target.
    scrollRect->SetNormalizedPosition(target);
}

}  // namespace zv
