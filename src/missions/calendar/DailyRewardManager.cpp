// Loading, the mission's handlers and the day's play clock.
#include "missions/calendar/DailyRewardManager.h"

#include "core/AudioManager.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "frontend/profile/Avathar.h"
#include "missions/calendar/MissionDisplays.h"

namespace zv {
namespace {

// Connects the calendar's rules to the running game: mission events and play time go into the
// record, and the results come out as displays, sounds and saves. An event handler passes its
// amount to a rule, and when the rule takes it in, the completion check runs, which may finish the
// mission and open the drawer. `Update` feeds the same check from the clock and polls for a change
// of date. The record lives in the game state, so that must exist before most of these methods
// run. Handlers follow the record's current mission, so they are removed and added again when that
// mission changes.
constexpr int kWelcomeSceneIndex = 0;
constexpr float kAutoSaveSeconds = 30;

bool InWelcomeScene() {
    return Scenes::ActiveIndex() == kWelcomeSceneIndex;
}

// Keeps the part before the 'T', so "2024-03-09T14:05:00" gives "2024-03-09". With no 'T' the
// whole text comes back, because `find` then gives `npos`.
std::string TodayOnDevice() {
    const std::string now = WallClock::ToText(WallClock::Now());
    return now.substr(0, now.find('T'));
}

}  // namespace

void DailyRewardManager::Bind(Binder& bind) {
    bind.Optional("avatar", avatar);
    bind.Action("ClaimReward", this, &DailyRewardManager::ClaimReward);
    bind.Action("ClaimWeeklyBonus", this, &DailyRewardManager::ClaimWeeklyBonus);
    bind.Action("ShowRecoverMissionAd", this, &DailyRewardManager::ShowRecoverMissionAd);
    bind.Action("OnLoginButtonClick", this, &DailyRewardManager::OnLoginButtonClick);
}

void DailyRewardManager::Awake() {
    // A second manager leaves here before it loads the month or listens for scenes, so the first
    // one keeps its state and stays the only listener.
    if (Instance && Instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    month = LoadMissionMonth();
    Scenes::Loaded().Add(this, &DailyRewardManager::OnSceneLoaded);
    GetNode().MakePersistent();
}

// The result holds references to the live record, the month and today's flags, so a rule's changes
// land directly in them. `today` is mutable because this const method hands it out for writing.
CalendarRules::Calendar DailyRewardManager::Calendar() const {
    return {CloudData(), month, today};
}

// Dereferences the game state without a check. Code that can run before it exists, such as
// `GetDayState` and `Update`, tests for null first.
DailyRewardCloudData& DailyRewardManager::CloudData() const {
    return GameData::gameData->dailyRewardCloudData;
}

// Ignores its argument and works on the record that the game state already holds, so that must be
// in place before the call.
void DailyRewardManager::LoadCloudData(const DailyRewardCloudData&) {
    UnregisterCurrentMission();
    // Repair comes before the handlers and displays, since both take their mission from the
    // record.
    CalendarRules::Repair(CloudData(), Preferences::GetFloat(GameplayTimerKey, 0), TodayOnDevice());
    today = {};
    RegisterCurrentMission();
    LoadCurrentMissionUI();
    LoadCurrentMissionWidget();
    RequestDateProgressionCheck();
}

// Queries.

int DailyRewardManager::GetAbsoluteDayNumber() const {
    return CalendarRules::Today(CloudData());
}

DayReward DailyRewardManager::GetCurrentDayReward() const {
    return CalendarRules::CurrentDay(Calendar());
}

DayReward DailyRewardManager::GetDayReward(int dayNumber) const {
    return CalendarRules::DayAt(month, CloudData(), dayNumber);
}

// Gives `Locked` while there is no game state. The rules only report a warning as text, and it is
// logged here.
DayMissionState DailyRewardManager::GetDayState(int dayNumber) const {
    if (!GameData::gameData) return DayMissionState::Locked;
    std::string warning;
    const DayMissionState state = CalendarRules::DisplayedState(CloudData(), dayNumber, &warning);
    if (!warning.empty()) Log::Warn("{}", warning);
    return state;
}

bool DailyRewardManager::HasRequiredGameplayTime() const {
    return CalendarRules::HasRequiredGameplayTime(CloudData());
}

float DailyRewardManager::GetRemainingGameplayMinutes() const {
    // After 150 s of play this gives (600 - 150) / 60 = 7.5 minutes; beyond 600 s it stays at 0.
    return std::max(0.0f, (CalendarRules::REQUIRED_GAMEPLAY_SECONDS - CloudData().dailyGameplaySeconds) / 60);
}

bool DailyRewardManager::IsCurrentMissionClaimAvailable() const {
    return CloudData().missionCompleted && !CloudData().rewardClaimed;
}

int DailyRewardManager::GetDisplayedWeek() const {
    return CalendarRules::DisplayedWeek(CloudData());
}

bool DailyRewardManager::IsWeeklyBonusClaimed() const {
    return CalendarRules::IsWeeklyBonusClaimed(CloudData());
}

bool DailyRewardManager::IsWeeklyBonusAvailable() const {
    std::string warning;
    const bool available = CalendarRules::IsWeeklyBonusAvailable(CloudData(), &warning);
    if (!warning.empty()) Log::Warn("{}", warning);
    return available;
}

bool DailyRewardManager::IsGuestUserExist() const {
    return !GoogleFirebaseAuth::IsSignedIn();
}

// Reads the game state's own flag, whereas `IsGuestUserExist` asks the sign-in service, so the two
// can give different answers.
bool DailyRewardManager::IsGuestUser() const {
    return GameData::gameData && GameData::gameData->isGuest;
}

bool DailyRewardManager::ShouldKeepShowingRecoveryWeek() const {
    const DailyRewardCloudData& record = CloudData();
    if (!record.keepShowingRecoveryWeek) return false;
    // Weeks count from 1 and the list from 0, so week 2 reads index 1. The `max` keeps a negative
    // number from turning into a huge unsigned index, and a week beyond the end of the list counts
    // as not taken.
    const auto week = static_cast<std::size_t>(std::max(0, CalendarRules::WeekOf(record.recoveryDayNumber) - 1));
    const bool bonusTaken = week < record.weeklyBonusClaimed.size() && record.weeklyBonusClaimed[week];
    return GetDayState(record.recoveryDayNumber) == DayMissionState::Completed ||
           (!bonusTaken && IsWeeklyBonusAvailable());
}

// Tracking.

void DailyRewardManager::RegisterCurrentMission() {
    using CalendarRules::MissionEvent;
    using M = DailyRewardManager;
    // Adds handlers without removing earlier ones, so callers run `UnregisterCurrentMission`
    // first; otherwise one event could count twice.
    for (const MissionEvent event : CalendarRules::EventsOf(GetCurrentMission())) {
        switch (event) {
            case MissionEvent::RaceFinished: MissionEvents::OnRaceFinished.Add(this, &M::OnRaceFinished); break;
            case MissionEvent::PerfectShift: MissionEvents::OnPerfectShift.Add(this, &M::OnProgress); break;
            case MissionEvent::PerfectLaunch: MissionEvents::OnPerfectLaunch.Add(this, &M::OnProgress); break;
            case MissionEvent::VehicleUsed: MissionEvents::OnVehicleUsed.Add(this, &M::OnVehicleUsed); break;
            case MissionEvent::VehicleCustomized: MissionEvents::OnVehicleCustomized.Add(this, &M::OnProgress); break;
            case MissionEvent::VehicleUpgrade: MissionEvents::OnVehicleUpgrade.Add(this, &M::OnProgress); break;
            case MissionEvent::CoinsEarned: MissionEvents::OnCoinsEarned.Add(this, &M::OnCoinsEarnedHandler); break;
            case MissionEvent::TotalSpeed: MissionEvents::OnTotalSpeed.Add(this, &M::OnTotalSpeed); break;
            case MissionEvent::DistanceDriven: MissionEvents::OnDistanceDriven.Add(this, &M::OnDistanceDriven); break;
            case MissionEvent::AdWatched: MissionEvents::OnAdWatched.Add(this, &M::OnProgress); break;
        }
    }
}

// Clears every event rather than the current mission's own, so it also works after the record has
// moved to another mission. An event added to `RegisterCurrentMission` needs its line here too.
void DailyRewardManager::UnregisterCurrentMission() {
    MissionEvents::OnRaceFinished.RemoveAll(this);
    MissionEvents::OnPerfectLaunch.RemoveAll(this);
    MissionEvents::OnPerfectShift.RemoveAll(this);
    MissionEvents::OnVehicleUpgrade.RemoveAll(this);
    MissionEvents::OnVehicleCustomized.RemoveAll(this);
    MissionEvents::OnVehicleUsed.RemoveAll(this);
    MissionEvents::OnDistanceDriven.RemoveAll(this);
    MissionEvents::OnTotalSpeed.RemoveAll(this);
    MissionEvents::OnCoinsEarned.RemoveAll(this);
    MissionEvents::OnAdWatched.RemoveAll(this);
}

void DailyRewardManager::OnRaceFinished(RaceType raceType, StreetPlayType street, RaceResult result) {
    auto calendar = Calendar();
    if (CalendarRules::RaceFinished(calendar, raceType, street, result, GameData::gameData->isrival)) {
        CheckMissionCompletion();
    }
}

void DailyRewardManager::OnVehicleUsed(CarModel model) {
    auto calendar = Calendar();
    if (CalendarRules::VehicleUsed(calendar, model)) CheckMissionCompletion();
}

void DailyRewardManager::AddProgress(float amount) {
    auto calendar = Calendar();
    if (CalendarRules::AddProgress(calendar, amount)) CheckMissionCompletion();
}

// Reached from both mission events and the play clock. The early return keeps a completed mission
// from being celebrated and saved again.
void DailyRewardManager::CheckMissionCompletion() {
    if (CloudData().missionCompleted) return;
    auto calendar = Calendar();
    const CalendarRules::Completion completion = CalendarRules::CheckCompletion(calendar);
    // Decided for the mission just checked and on its day's flags: a finished replay hands the day back to today,
    // whose drawer must still open at its own target and completion.
    const CalendarRules::DrawerOpening opening = CalendarRules::DrawerAfterCheck(calendar, completion);
    if (completion.completedNow) OnMissionCompleted();
    // These run after `OnMissionCompleted`, so when a replay has just ended they show today's
    // mission, not the replayed one.
    RefreshMissionProgressUI();
    RefreshMissionWidget();
    HandleMissionProgressUI(opening);
}

void DailyRewardManager::OnMissionCompleted() {
    if (AudioManager::audioManager) AudioManager::audioManager->PlayMissionCompleted();
    if (missionWidget) missionWidget->SetMissionCompleted();
    // Must precede the replay branch, which registers today's mission: run later, it would remove
    // those new handlers as well.
    UnregisterCurrentMission();
    RefreshMissionProgressUI();
    RefreshMissionWidget();
    if (CloudData().isRecoveringMission) {
        // Back to today, with its own mission and whatever it had done before the replay.
        auto calendar = Calendar();
        CalendarRules::EndReplay(calendar, true);
        Preferences::DeleteKey(GameplayTimerKey);
        RegisterCurrentMission();
        LoadCurrentMissionWidget();
        drawerReloadPending = true;
    }
    RefreshBadges();
    // Saved last, so that a finished replay is stored with today's mission already back in the
    // record.
    Save();
}

void DailyRewardManager::HandleMissionProgressUI(CalendarRules::DrawerOpening opening) {
    if (opening == CalendarRules::DrawerOpening::None) return;
    // Without a registered drawer the notice is skipped, but the request to open the drawer still
    // goes out.
    if (opening == CalendarRules::DrawerOpening::OpenWithGameplayNotice && missionDrawerUI) {
        missionDrawerUI->ShowGameplayTimePopup();
    }
    OpenMissionDrawer();
}

// The day's play, in real time.

void DailyRewardManager::Update() {
    // Time in the welcome scene counts neither as play nor towards the next date check.
    if (InWelcomeScene() || !GameData::gameData) return;
    const float seconds = Time::RealDelta();
    dateCheckPollTimer += seconds;
    if (dateCheckPollTimer >= CalendarRules::DATE_CHECK_POLL_INTERVAL) {
        dateCheckPollTimer = 0;
        StartTask(CheckDateProgression());
    }
    AddGameplayTime(seconds);
}

// Play time stops growing once the mission is completed. `timerRefresh` carries the part of a
// second between frames for the rule.
void DailyRewardManager::AddGameplayTime(float seconds) {
    DailyRewardCloudData& record = CloudData();
    if (record.missionCompleted) return;
    auto calendar = Calendar();
    const CalendarRules::GameplayTick tick = CalendarRules::AddGameplayTime(calendar, timerRefresh, seconds);
    autoSaveTimer += seconds;
    if (tick.secondPassed && missionWidget) {
        missionWidget->UpdateGameplayTime(record.dailyGameplaySeconds, CalendarRules::REQUIRED_GAMEPLAY_SECONDS);
    }
    // Play time grows without any mission event, so reaching 600 s has to start a completion check
    // by itself.
    if (tick.runTimedCheck) {
        CheckMissionCompletion();
        Preferences::SetFloat(GameplayTimerKey, CalendarRules::REQUIRED_GAMEPLAY_SECONDS);
    }
    // Writes only the timer preference, not the whole save, about every 30 s of counted play.
    if (autoSaveTimer >= kAutoSaveSeconds) {
        autoSaveTimer = 0;
        Preferences::SetFloat(GameplayTimerKey, record.dailyGameplaySeconds);
    }
}

// The flag is cleared before the task starts, so several requests made in the welcome scene lead
// to one check, and later scene loads start none unless asked again.
void DailyRewardManager::OnSceneLoaded(const std::string&, int index) {
    if (!pendingDateCheck || index == kWelcomeSceneIndex) return;
    pendingDateCheck = false;
    StartTask(CheckDateProgression());
}

void DailyRewardManager::RequestDateProgressionCheck() {
    if (InWelcomeScene()) {
        pendingDateCheck = true;
        return;
    }
    StartTask(CheckDateProgression());
}

void DailyRewardManager::Save() {
    if (GameData::gameData) GameData::gameData->SaveData();
}

}  // namespace zv
