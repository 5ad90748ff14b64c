/*
 * Slides the mission drawer in and out and draws the day's progress in it. Open starts two tasks:
 * one moves the panel, the other waits, closes the drawer and tells DailyRewardManager, which may
 * then load a mission it had held back. Hiding the node ends these tasks, so Hide does their
 * closing work itself. The figures pass through UpdateMissionStateUI to ShowState, which picks the
 * visible state line from the flags targetMet, done and showingGameplayTimePopup.
 */
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "missions/calendar/DailyRewardManager.h"
#include "missions/calendar/MissionDisplays.h"
#include "missions/calendar/MissionFigures.h"

namespace zv {
namespace {

// The slide stops within the first distance and snaps to its target, as easing alone would only
// creep closer. The second allows for rounding when a target is compared with the closed position,
// and the third is a delay in seconds.
constexpr float kRestingDistance = 1, kClosedTolerance = 0.01f, kResetAfterClose = 0.5f;

// Without GameData the scene counts as the welcome screen, so Start hides the drawer.
GameScene CurrentScene() {
    return GameData::gameData ? GameData::gameData->currentScene : GameScene::WelcomeScreen;
}

bool TodayCompleted() {
    return DailyRewardManager::Instance && DailyRewardManager::Instance->IsCurrentMissionCompleted();
}

// Drops the depth, so that sliding and measuring stay in the plane whatever depth the marker nodes
// have.
Vec3 Flat(Vec3 position) {
    return {position.x, position.y, 0};
}

}  // namespace

// Parts bound as Optional are tested before use in the methods below; the Field ones are used
// directly and have to be present.
void MissionDrawerUI::Bind(Binder& bind) {
    bind.Field("panel", panel);
    bind.Field("closedPos", closedPos);
    bind.Field("openPos", openPos);
    bind.Field("txtMission", txtMission);
    bind.Optional("txtMission2", txtMission2);
    bind.Optional("taskCompleted", taskCompleted);
    bind.Field("txtRaceCount", txtRaceCount);
    bind.Field("txtProgress", txtProgress);
    bind.Field("progressBar", progressBar);
    bind.Optional("completedText", completedText);
    bind.Optional("completed", completed);
    bind.Optional("inProgress", inProgress);
    bind.Optional("timerObject", timerObject);
    bind.Optional("handle", handle);
    bind.Optional("handleImage", handleImage);
    bind.Optional("closedHandleSprite", closedHandleSprite);
    bind.Optional("openedHandleSprite", openedHandleSprite);
    bind.Field("autoCloseDelay", autoCloseDelay);
    bind.Field("moveSpeed", moveSpeed);
    bind.Field("requirementIncompleteColor", requirementIncompleteColor);
    bind.Field("normalTextColor", normalTextColor);
    bind.Action("Toggle", this, &MissionDrawerUI::Toggle);
}

void MissionDrawerUI::Start() {
    panel->SetLocalPosition(Flat(closedPos->LocalPosition()));
    // A drawer that starts on a completed day hides and returns before registering. ShowCompleted
    // makes up for this by registering when it wakes the node.
    if (TodayCompleted()) {
        GetNode().SetActive(false);
        return;
    }
    // Outside single player the drawer is hidden but still goes on to register, so the manager can
    // open it later; Open wakes the node in the main menu and the garage.
    if (CurrentScene() != GameScene::SinglePlayer) {
        GetNode().SetActive(false);
        if (handle) handle->SetActive(false);
    }
    UpdateHandleSprite();
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->RegisterDrawerUI(this);
}

void MissionDrawerUI::OnDestroy() {
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->Forget(this);
}

void MissionDrawerUI::Open() {
    const GameScene scene = CurrentScene();
    if ((scene == GameScene::MainMenu || scene == GameScene::Garage) && !GetNode().ActiveSelf()) {
        GetNode().SetActive(true);
    }
    if (!GetNode().ActiveInHierarchy()) return;  // A task cannot run on a drawer that stays hidden.
    // Set only after the visibility test, so an attempt that fails leaves the drawer marked as
    // closed.
    isOpen = true;
    UpdateHandleSprite();
    // Restarting through the stored handles keeps an opening and a closing slide from pulling the
    // panel at once, and gives each opening its full delay before the auto-close.
    RestartTask(moveRoutine, MoveTo(openPos->LocalPosition()));
    RestartTask(autoCloseRoutine, AutoClose());
}

// A tap that closes the drawer does not stop the auto-close task. Outside the garage that task
// still runs to its end, resetting the popup and telling the manager.
void MissionDrawerUI::Close() {
    isOpen = false;
    UpdateHandleSprite();
    // In the garage the drawer goes at once, without a slide.
    if (CurrentScene() == GameScene::Garage) {
        Hide();
        return;
    }
    if (GetNode().ActiveInHierarchy()) RestartTask(moveRoutine, MoveTo(closedPos->LocalPosition()));
}

void MissionDrawerUI::Toggle() {
    if (isOpen) {
        Close();
    } else {
        Open();
    }
}

// Hiding ends the drawer's tasks, so it first does what the end of the auto-close would have done.
void MissionDrawerUI::Hide() {
    // These steps must precede SetActive(false), which would end a running AutoClose before it got
    // to them.
    ResetGameplayTimePopup();
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->OnDrawerClosed();
    // Puts the panel back, so the next opening slides out from the closed place.
    panel->SetLocalPosition(Flat(closedPos->LocalPosition()));
    GetNode().SetActive(false);
}

Task MissionDrawerUI::MoveTo(Vec3 target) {
    target = Flat(target);
    // The distance in the plane: a slide along one axis would otherwise jump the last stretch.
    while (glm::distance(Vec2(panel->LocalPosition()), Vec2(target)) > kRestingDistance) {
        const Vec3 position = Flat(panel->LocalPosition());
        // Covers a share of the remaining way each frame. At speed 8 and a frame of 0.016 s that
        // is 12.8%, so 100 units left become 87.2. The clamp stops a long frame, 0.125 s or more,
        // from overshooting: it lands on the target.
        panel->SetLocalPosition(Flat(position + (target - position) * Clamp01(moveSpeed * Time::RealDelta())));
        co_await NextFrame();
    }
    panel->SetLocalPosition(target);
    // Catches a closing slide that ends while the garage is the current scene; Close itself hides
    // there without sliding.
    const bool closedInGarage = glm::distance(target, Flat(closedPos->LocalPosition())) <= kClosedTolerance &&
                                CurrentScene() == GameScene::Garage;
    if (closedInGarage) Hide();
}

// With the default delay the drawer closes after 3 seconds, and the popup and a held-back mission
// are dealt with half a second later, so the text does not change just as the panel starts to
// move. In the garage Close hides the node, and Hide does that work instead.
Task MissionDrawerUI::AutoClose() {
    co_await RealSeconds(autoCloseDelay);
    Close();
    co_await RealSeconds(kResetAfterClose);
    ResetGameplayTimePopup();
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->OnDrawerClosed();
    // Comes last, since switching the node off ends this task.
    if (TodayCompleted()) GetNode().SetActive(false);
}

void MissionDrawerUI::ShowCompleted() {
    if (!GetNode().ActiveSelf()) {
        GetNode().SetActive(true);
        // Needed because Start may have returned before registering if the day was already
        // completed.
        if (DailyRewardManager::Instance) DailyRewardManager::Instance->RegisterDrawerUI(this);
    }
    // Has to follow the registration, which loads the mission, and LoadMission hides this text.
    if (completedText) completedText->SetActive(true);
    Open();
}

void MissionDrawerUI::ShowGameplayTimePopup() {
    showingGameplayTimePopup = true;
    ShowState();
}

void MissionDrawerUI::ResetGameplayTimePopup() {
    // Returns early when no popup is up, so the calls from both Hide and AutoClose redraw at most
    // once.
    if (!showingGameplayTimePopup) return;
    showingGameplayTimePopup = false;
    ShowState();
}

// One line under the bar at a time: the notice of the play time, the task done, the mission done, or in progress.
void MissionDrawerUI::ShowState() {
    if (timerObject) timerObject->SetActive(showingGameplayTimePopup);
    // With the target met but play time lacking, this line shows; while the popup is up, the timer
    // notice takes its place.
    if (taskCompleted) taskCompleted->GetNode().SetActive(targetMet && !done && !showingGameplayTimePopup);
    if (completed) completed->SetActive(done);
    if (inProgress) inProgress->SetActive(!done && !targetMet && !showingGameplayTimePopup);
}

void MissionDrawerUI::LoadMission(const MissionDefinition& mission, float progress) {
    const Caption title = MissionFigures::MissionCaption(mission.missionId);
    txtMission->SetCaption(title);
    if (txtMission2) txtMission2->SetCaption(title);
    txtRaceCount->GetNode().SetActive(mission.missionRaceCount > 0 || mission.requiredDifferentVehicles > 0);
    // Clears the completed text left from an earlier mission; ShowCompleted turns it on again when
    // needed.
    if (completedText) completedText->SetActive(false);
    UpdateProgress(progress, mission);
}

void MissionDrawerUI::UpdateProgress(float progress, const MissionDefinition& mission) {
    // Caps the figure at the target: progress 12 of 10 is shown as 10 and counts as met.
    const float shown = std::min(progress, mission.targetValue);
    txtProgress->SetText(MissionFigures::ProgressText(shown, mission));
    progressBar->SetFillAmount(MissionFigures::Fill(shown, mission.targetValue));
    UpdateMissionStateUI(shown >= mission.targetValue);
}

// Both counts are capped for display. With 6 wins of 5 and 3 races of 10, the texts are made from
// 5 and 5 and from 3 and 10, the second in requirementIncompleteColor because the wins are there
// and the races are not.
void MissionDrawerUI::ShowCounts(int have, int required, int counted, int needed) {
    txtProgress->SetText(MissionFigures::CountText(std::min(have, required), required));
    txtRaceCount->SetText(MissionFigures::CountText(std::min(counted, needed), needed));
    txtRaceCount->SetColor(have >= required && counted < needed ? requirementIncompleteColor : normalTextColor);
    progressBar->SetFillAmount(required <= 0 ? 0
                                             : MissionFigures::Fill(static_cast<float>(std::min(have, required)),
                                                                    static_cast<float>(required)));
    UpdateMissionStateUI(have >= required);
}

void MissionDrawerUI::UpdateWinRateMission(int wins, int races, int requiredWins, int requiredRaces) {
    ShowCounts(wins, requiredWins, races, requiredRaces);
}

void MissionDrawerUI::UpdateVehicleMission(int wins, int requiredWins, int vehiclesUsed, int requiredVehicles) {
    ShowCounts(wins, requiredWins, vehiclesUsed, requiredVehicles);
    progressBar->SetColor(Color{1, 1, 1, 1});
}

// Meeting the target is not enough for done: the manager must also report the required play time.
// Both results are kept, so ShowState can redraw when the popup comes or goes without new figures.
void MissionDrawerUI::UpdateMissionStateUI(bool met) {
    targetMet = met;
    done = met && DailyRewardManager::Instance && DailyRewardManager::Instance->HasRequiredGameplayTime();
    ShowState();
}

// To be called after each change of isOpen, which it reads to choose the sprite.
void MissionDrawerUI::UpdateHandleSprite() {
    if (handleImage) handleImage->SetSprite(isOpen ? openedHandleSprite : closedHandleSprite);
}

}  // namespace zv
