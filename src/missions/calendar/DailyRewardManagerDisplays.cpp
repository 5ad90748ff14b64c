// What the calendar pushes into the widget, the drawer, the trophy, the badge and the monthly page.
#include <fmt/format.h>

#include "core/AudioManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "missions/calendar/DailyRewardManager.h"
#include "missions/calendar/MissionDisplays.h"
#include "missions/calendar/MissionFigures.h"
#include "missions/calendar/MonthlyChallengePage.h"

namespace zv {
namespace {

// The drawer and the widget show the same three kinds of figures.
template <class Display>
void ShowFigures(Display& display, const MissionDefinition& mission, const DailyRewardCloudData& record) {
    // The race count is tested first, so a mission with both a race count and a vehicle count is
    // shown as a win-rate one. Those two kinds are drawn from missionWinCount, and only the plain
    // kind uses missionProgress.
    const int requiredWins = MissionFigures::RequiredWins(mission.targetValue);
    if (mission.missionRaceCount > 0) {
        display.UpdateWinRateMission(record.missionWinCount, record.missionRaceCount, requiredWins,
                                     mission.missionRaceCount);
    } else if (mission.requiredDifferentVehicles >= 1) {
        display.UpdateVehicleMission(record.missionWinCount, requiredWins,
                                     static_cast<int>(record.usedVehicleTypes.size()),
                                     mission.requiredDifferentVehicles);
    } else {
        display.UpdateProgress(record.missionProgress, mission);
    }
}

}  // namespace

// Refreshes at once, so an icon that starts late shows the present state without waiting for the
// next change.
void DailyRewardManager::RegisterTrophyIcon(Ref<DailyMissionTrophyIcon> icon) {
    trophyIcon = std::move(icon);
    if (trophyIcon) trophyIcon->Refresh();
}

// Loading must come before refreshing: LoadMission draws every mission as plain progress, and the
// refresh then puts the race or vehicle counts and the play clock over it.
void DailyRewardManager::RegisterMissionWidget(Ref<DailyMissionWidget> widget) {
    missionWidget = std::move(widget);
    if (!missionWidget) return;
    LoadCurrentMissionWidget();
    RefreshMissionWidget();
}

// Only the title and plain progress are filled in here; race and vehicle counts arrive with
// RefreshMissionProgressUI.
void DailyRewardManager::RegisterDrawerUI(Ref<MissionDrawerUI> drawer) {
    missionDrawerUI = std::move(drawer);
    if (missionDrawerUI) LoadCurrentMissionUI();
}

void DailyRewardManager::RegisterMonthlyNotification(Ref<MonthlyPageNotification> badge) {
    monthlyNotification = std::move(badge);
    if (monthlyNotification) monthlyNotification->Refresh();
}

// The comparison matters when a new widget registers before the old one is destroyed: the old
// one's farewell must not clear the new reference.
void DailyRewardManager::Forget(const DailyMissionWidget* widget) {
    if (missionWidget.Get() == widget) missionWidget = {};
}

void DailyRewardManager::Forget(const MissionDrawerUI* drawer) {
    if (missionDrawerUI.Get() == drawer) missionDrawerUI = {};
}

void DailyRewardManager::LoadCurrentMissionUI() {
    if (missionDrawerUI) missionDrawerUI->LoadMission(GetCurrentMission(), CloudData().missionProgress);
}

void DailyRewardManager::LoadCurrentMissionWidget() {
    if (!missionWidget) return;
    const DayReward day = GetCurrentDayReward();
    const DailyRewardCloudData& record = CloudData();
    missionWidget->LoadMission(day.mission, record.missionProgress, fmt::format("{}", day.reward.diamonds));
    // Claimed is tested first, because missionCompleted may still be set on a claimed day and
    // would bring back the look of a waiting reward. An empty result matches neither state, and
    // the flag alone then decides.
    const std::optional<DayMissionState> stored = CalendarRules::StoredState(record, GetAbsoluteDayNumber());
    if (stored == DayMissionState::Claimed) {
        missionWidget->SetClaimed();
    } else if (stored == DayMissionState::Completed || record.missionCompleted) {
        missionWidget->SetMissionCompleted();
    } else {
        missionWidget->SetMissionInProgress();
    }
}

// While a reload is pending the drawer still shows the earlier mission, so figures of the current
// one must not be written into it.
void DailyRewardManager::RefreshMissionProgressUI() {
    if (!missionDrawerUI || drawerReloadPending) return;
    ShowFigures(*missionDrawerUI, GetCurrentMission(), CloudData());
}

// Unlike the drawer, the widget is not held back by drawerReloadPending.
void DailyRewardManager::RefreshMissionWidget() {
    if (!missionWidget) return;
    ShowFigures(*missionWidget, GetCurrentMission(), CloudData());
    missionWidget->UpdateGameplayTime(CloudData().dailyGameplaySeconds, CalendarRules::REQUIRED_GAMEPLAY_SECONDS);
}

// Both loads come before both refreshes, since loading resets the figures that refreshing then
// completes.
void DailyRewardManager::RefreshUI() {
    LoadCurrentMissionUI();
    LoadCurrentMissionWidget();
    RefreshMissionProgressUI();
    RefreshMissionWidget();
}

// The sound and the page refresh do not depend on a drawer being registered.
void DailyRewardManager::OpenMissionDrawer() {
    if (AudioManager::audioManager) AudioManager::audioManager->PlayMissionTargetReached();
    RefreshPage();
    if (missionDrawerUI) missionDrawerUI->Open();
}

// Can be called from both the drawer's Hide and its auto-close; the flag makes only the first call
// after a held-back change load the mission.
void DailyRewardManager::OnDrawerClosed() {
    if (ConsumeDrawerReload()) LoadCurrentMissionUI();
}

// Reads and clears the flag in one step, so one pending reload is handed out once.
bool DailyRewardManager::ConsumeDrawerReload() {
    return std::exchange(drawerReloadPending, false);
}

void DailyRewardManager::RefreshBadges() {
    if (monthlyNotification) monthlyNotification->Refresh();
    if (trophyIcon) {
        trophyIcon->Refresh();
    } else if (const Ref<DailyMissionTrophyIcon> icon = Scenes::Root().GetInChildren<DailyMissionTrophyIcon>(true)) {
        // Serves a trophy that has not registered itself. The icon found is not kept, so the
        // search runs again next time.
        icon->Refresh();
    }
    RefreshPage();
}

// Searches the scene on each call instead of holding a reference, so callers must expect an empty
// result when the page is not there.
Ref<MonthlyChallengePage> DailyRewardManager::FindPage() const {
    return Scenes::Root().GetInChildren<MonthlyChallengePage>(true);
}

void DailyRewardManager::RefreshPage() {
    if (const Ref<MonthlyChallengePage> page = FindPage()) page->Refresh();
}

}  // namespace zv
