// The server's date, the change of day and month, claims, replays of a missed day, and signing in from the page.
#include "core/account/GoogleFirebaseAuth.h"
#include "core/shell/CanvasSingleTon.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/profile/Avathar.h"
#include "missions/calendar/DailyRewardManager.h"
#include "missions/calendar/MissionDisplays.h"
#include "missions/calendar/MonthlyChallengePage.h"
#include "online/ads/RewardedAdManager.h"

namespace zv {
namespace {

// Scene numbers compared with Scenes::ActiveIndex(): the first turns off the payWeeks flag when a
// day advances, the second lets a finished sign-in refresh the menu.
constexpr int kWelcomeSceneIndex = 0, kMenuSceneIndex = 1;

// Handed to CalendarRules::AdvanceDay as its source of random picks, so the rules need not call
// Random themselves.
int PickBelow(int n) {
    return Random::Below(n);
}

// Keeps the part before the 'T', which is the form lastLoginDate is stored and compared in. With
// no 'T' in the text, find gives npos and the whole text is kept.
std::string DateOf(WallClock::Instant instant) {
    const std::string text = WallClock::ToText(instant);
    return text.substr(0, text.find('T'));
}

}  // namespace

// The flag spans the wait for the server, so a second call made meanwhile returns at once instead
// of starting another request.
Task DailyRewardManager::CheckDateProgression() {
    if (isCheckingDateProgression) co_return;
    isCheckingDateProgression = true;
    // Stays empty when there is no auth object. The device clock is not used in its place, so
    // without a server reading the calendar does not move.
    std::optional<WallClock::Instant> serverTime;
    if (GoogleFirebaseAuth::instance) {
        auto reading = GoogleFirebaseAuth::instance->GetServerTime();
        serverTime = co_await reading;
    }
    // GameData is tested after the wait, not before it: CatchUp runs from here without suspending,
    // so it meets the same state that was tested.
    if (!serverTime || !GameData::gameData) {
        Log::Warn("[DateCheck] Server time unavailable — aborting check.");
        isCheckingDateProgression = false;
        co_return;
    }
    try {
        CatchUp(DateOf(*serverTime));
    } catch (...) {
        // Were the flag left set here, each later call would return at its first line and the day
        // would stop changing until it was cleared.
        isCheckingDateProgression = false;  // The next poll tries again.
        throw;
    }
    isCheckingDateProgression = false;
}

// Moves the calendar from the last stored date to today. Three days away means three advances,
// whose payments are summed into one, followed by a single AfterDayChange.
void DailyRewardManager::CatchUp(const std::string& todayText) {
    DailyRewardCloudData& record = CloudData();
    // A record with no date yet is treated as last seen today, so the difference is zero and no
    // day is advanced or paid.
    if (record.lastLoginDate.empty()) record.lastLoginDate = todayText;
    // Has to be worked out before the stored date is overwritten below, or the two would always be
    // equal.
    const bool dateChanged = record.lastLoginDate != todayText;
    const std::optional<int> days = CalendarRules::DaysBetween(record.lastLoginDate, todayText);
    // When no difference can be worked out, the stored date and the calendar both stay as they
    // were.
    if (!days) return;
    // Each passed day moves the calendar on by one; the money, the displays and the save follow once.
    CalendarRules::Payment pay;
    auto calendar = Calendar();
    const bool payWeeks = Scenes::ActiveIndex() != kWelcomeSceneIndex;
    // A negative difference skips the loop, so a date that went back never undoes days.
    for (int day = 0; day < *days; ++day) {
        pay += CalendarRules::AdvanceDay(calendar, IsSignedIn(), payWeeks, PickBelow).pay;
    }
    // Set before AfterDayChange, because the save at its end must already hold the new date. Saved
    // with the old one, the same days would be counted again after a restart.
    record.lastLoginDate = todayText;
    // The same day again changes nothing worth a save; a date gone back is kept, as the next day counts from it.
    if (*days >= 1) {
        AfterDayChange(pay);
    } else if (dateChanged) {
        Save();
    }
}

// Advances one day whatever the date is. lastLoginDate is not touched, so the next CatchUp still
// counts from the same stored date.
void DailyRewardManager::AdvanceDay() {
    auto calendar = Calendar();
    AfterDayChange(
        CalendarRules::AdvanceDay(calendar, IsSignedIn(), Scenes::ActiveIndex() != kWelcomeSceneIndex, PickBelow).pay);
}

// The empty payment makes Pay return at once, while the timers, the mission registration, the
// displays and the save are still handled. The widget is set last, so that its in-progress look is
// laid over what RefreshUI drew.
void DailyRewardManager::ResetMonthlyChallenge() {
    auto calendar = Calendar();
    CalendarRules::ResetMonth(calendar);
    AfterDayChange({});
    if (missionWidget) missionWidget->SetMissionInProgress();
}

// Common tail of every day change here. Callers must have moved the calendar already, since
// registering and drawing read the new day from it. The save comes last so that it takes in the
// money as well as the day's state.
void DailyRewardManager::AfterDayChange(const CalendarRules::Payment& pay) {
    // The stored timer key and the two counters are cleared together, so that none of them carries
    // over into the new day.
    Preferences::DeleteKey(GameplayTimerKey);
    timerRefresh = autoSaveTimer = 0;
    Pay(pay);
    UnregisterCurrentMission();
    RegisterCurrentMission();
    RefreshUI();
    RefreshBadges();
    Save();
}

// A zero payment leaves before the GameData test, so a day that pays nothing logs no warning.
void DailyRewardManager::Pay(const CalendarRules::Payment& pay) {
    if (pay.coins == 0 && pay.diamonds == 0) return;
    if (!GameData::gameData) {
        Log::Warn("GameData.gameData is null - cannot grant daily reward.");
        return;
    }
    try {
        GameData::gameData->GiveMoney(pay.coins, pay.diamonds);  // Its callers save once the day's state is set.
    } catch (const std::exception& error) {
        Log::Warn("Failed to grant the mission reward: {}", error.what());  // The claim stands.
    }
}

// ClaimDay decides the outcome and fills in the payment; only Claimed gets past the switch. The
// day number is absolute within the month, so days other than today can be claimed too.
void DailyRewardManager::ClaimReward(int dayNumber) {
    CalendarRules::Payment pay;
    auto calendar = Calendar();
    switch (CalendarRules::ClaimDay(calendar, dayNumber, IsSignedIn(), pay)) {
        case CalendarRules::ClaimResult::NeedsSignIn:
            // With no page in the scene the claim ends quietly and nothing is marked or paid here.
            if (const Ref<MonthlyChallengePage> page = FindPage()) page->ShowGuestLoginPopup();
            return;
        case CalendarRules::ClaimResult::NotCompleted:
            Log::Warn("Attempted to claim reward for Day {0} but day is not completed.", dayNumber);
            return;
        case CalendarRules::ClaimResult::Claimed: break;
    }
    Pay(pay);
    // The widget shows only today, so claiming an earlier day must not put its claimed look on.
    if (dayNumber == GetAbsoluteDayNumber() && missionWidget) missionWidget->SetClaimed();
    RefreshBadges();
    Save();
}

// Follows the same path as ClaimReward, but an unavailable bonus returns without a warning, and
// only the page is redrawn, as no single day's state is claimed.
void DailyRewardManager::ClaimWeeklyBonus() {
    CalendarRules::Payment pay;
    auto calendar = Calendar();
    switch (CalendarRules::ClaimWeeklyBonus(calendar, IsSignedIn(), pay)) {
        case CalendarRules::BonusResult::Unavailable: return;
        case CalendarRules::BonusResult::NeedsSignIn:
            if (const Ref<MonthlyChallengePage> page = FindPage()) page->ShowGuestLoginPopup();
            return;
        case CalendarRules::BonusResult::Claimed: break;
    }
    Pay(pay);
    RefreshPage();
    Save();
}

void DailyRewardManager::ShowRecoverMissionAd(int dayNumber) {
    // One replay at a time, and only of a day that is still missed; the ad is not shown for nothing.
    if (!CalendarRules::CanReplay(CloudData(), dayNumber)) return;
    RewardedAdManager* ads = RewardedAdManager::Instance.Get();
    if (!ads || !ads->CanShowRewardedAd()) return;
    try {
        // The callback carries the day number by value and no pointer to the manager, since it
        // runs after this method has returned and the manager may be gone by then.
        ads->ShowRewardedAd(
            RewardType::allOtherReward, [dayNumber] { GiveRewardLoginChallenge(dayNumber); }, false);
    } catch (const std::exception& error) {
        Log::Warn("Failed to show reward ad: {}", error.what());
    }
}

// Moves the reward onto the main thread through the queue. Instance is tested when the queued step
// runs, not when it is queued.
void DailyRewardManager::GiveRewardLoginChallenge(int dayNumber) {
    CanvasSingleTon::RunOnMainThread.Enqueue([dayNumber] {
        if (Instance) Instance->RestartMissedMission(dayNumber);
    });
}

void DailyRewardManager::RestartMissedMission(int dayNumber) {
    auto calendar = Calendar();
    // The day may have changed while the ad played: then the day is no longer the one on show.
    if (!CalendarRules::StartReplay(calendar, dayNumber)) return;
    // The same clearing, registering and redrawing as after a day change, but without a payment.
    Preferences::DeleteKey(GameplayTimerKey);
    timerRefresh = autoSaveTimer = 0;
    UnregisterCurrentMission();
    RegisterCurrentMission();
    RefreshUI();
    RefreshBadges();
    Save();  // A watched ad must not be lost to a kill.
}

void DailyRewardManager::OnLoginButtonClick() {
    GoogleFirebaseAuth* auth = GoogleFirebaseAuth::instance.Get();
    if (!Application::IsOnline() || !auth) return;
    // Removing before adding keeps a single handler when the button is pressed several times
    // before a sign-in succeeds.
    auth->AfterSuccessfullLogin.Remove(this, &DailyRewardManager::OnLoggedIn);
    auth->AfterSuccessfullLogin.Add(this, &DailyRewardManager::OnLoggedIn);
    auth->GoogleSignInClick();
}

// Bridges the plain event callback to the coroutine, which has to wait for the sync.
void DailyRewardManager::OnLoggedIn() {
    StartTask(OnSuccessfulLogin());
}

// Unsubscribes first, so that a later sign-in started elsewhere does not run this again.
Task DailyRewardManager::OnSuccessfulLogin() {
    if (GoogleFirebaseAuth::instance) {
        GoogleFirebaseAuth::instance->AfterSuccessfullLogin.Remove(this, &DailyRewardManager::OnLoggedIn);
    }
    if (!GameData::gameData) co_return;
    auto sync = GameData::gameData->SyncAfterLogin();
    co_await sync;
    // The scene is read after the sync, as the player may have moved on while it ran.
    if (Scenes::ActiveIndex() == kMenuSceneIndex && MainMenu::menu) MainMenu::menu->Refresh();
    if (avatar) avatar->SwitchSignInOutButtons();
}

// Developer controls.

void DailyRewardManager::TestGameplayTimeComplete() {
    // Changes only the record in memory: no completion check and no save follow here.
    CloudData().dailyGameplaySeconds = 595;
}

// Puts the last login 24 hours back by the device clock, so the next CatchUp finds one passed day
// if the server has the same date.
void DailyRewardManager::TestYesterday() {
    const std::string yesterday = WallClock::ToText(WallClock::Now() - std::chrono::hours(24));
    CloudData().lastLoginDate = yesterday.substr(0, yesterday.find('T'));
    Save();
}

// Marks today as missed before the advance, while the absolute number still points at it. Day
// numbers start at 1 and list indices at 0, hence the minus one.
void DailyRewardManager::TestSkipDay() {
    DailyRewardCloudData& record = CloudData();
    if (CalendarRules::IsDayInList(record, GetAbsoluteDayNumber())) {
        record.dayMissionStates[static_cast<std::size_t>(GetAbsoluteDayNumber() - 1)].state = DayMissionState::Missed;
    }
    AdvanceDay();
}

// Fills both conditions, the target and the play time, before asking for the completion check.
void DailyRewardManager::TestCompleteMission() {
    DailyRewardCloudData& record = CloudData();
    record.missionProgress = GetCurrentTarget();
    record.dailyGameplaySeconds = CalendarRules::REQUIRED_GAMEPLAY_SECONDS;
    CheckMissionCompletion();
}

// JumpToDay leaves the earlier days Claimed; here they are locked again and only the first day of
// the week is Current. As JumpToDay has already drawn and saved its own result, the page and the
// save are repeated.
void DailyRewardManager::JumpToWeek(int week) {
    JumpToDay(week, 1);
    DailyRewardCloudData& record = CloudData();
    for (DayMissionData& day : record.dayMissionStates) day.state = DayMissionState::Locked;
    record.dayMissionStates[static_cast<std::size_t>(GetAbsoluteDayNumber() - 1)].state = DayMissionState::Current;
    RefreshPage();
    Save();
}

void DailyRewardManager::JumpToDay(int week, int day) {
    DailyRewardCloudData& record = CloudData();
    // Done while the record still names the old day, before the week and day are replaced.
    UnregisterCurrentMission();
    record.currentWeek = std::clamp(week, 1, DailyRewardCloudData::kWeeks);
    record.currentDay = std::clamp(day, 1, DailyRewardCloudData::kDaysPerWeek);
    auto calendar = Calendar();
    CalendarRules::ResetDailyState(calendar);
    const int target = GetAbsoluteDayNumber();
    // Rewrites the whole month around the target: for target 10, days 1 to 9 become Claimed, day
    // 10 Current and later ones Locked.
    for (int d = 1; d <= DailyRewardCloudData::kDays; ++d) {
        record.dayMissionStates[static_cast<std::size_t>(d - 1)].state = d < target    ? DayMissionState::Claimed
                                                                         : d == target ? DayMissionState::Current
                                                                                       : DayMissionState::Locked;
    }
    AfterDayChange({});
}

}  // namespace zv
