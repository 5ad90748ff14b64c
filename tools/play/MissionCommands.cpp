// The mission calendar's state for scripts that begin later in the month.
#include "StateCommands.h"
#include "missions/calendar/DailyRewardManager.h"

namespace zv::play {
namespace {

// given calendar-day N: today is day N of the month, every day before it claimed.
const Given calendarDay("calendar-day", [](GameData&, Words& words) {
    const int day = words.Int();
    if (day < 1 || day > DailyRewardCloudData::kDays) throw std::runtime_error("a day of the month is 1 to 28");
    DailyRewardManager::Instance->JumpToDay((day - 1) / 7 + 1, (day - 1) % 7 + 1);
});

// given calendar-week W STATES: the stored states of week W, a letter a day (L locked, C current, D completed,
// P previous required, K claimed, M missed), today the last C; the weeks before are claimed.
const Given calendarWeek("calendar-week", [](GameData& game, Words& words) {
    const int week = words.Int();
    const std::string states = words.Text();
    static constexpr std::string_view kLetters = "LCDPKM";
    if (week < 1 || week > 4 || states.size() != 7 || states.find_first_not_of(kLetters) != std::string::npos) {
        throw std::runtime_error("expected a week 1 to 4 and seven of LCDPKM");
    }
    DailyRewardManager::Instance->JumpToDay(week, static_cast<int>(states.rfind('C') + 1));
    DailyRewardCloudData& record = game.dailyRewardCloudData;
    for (int day = 0; day < 7; ++day) {
        record.dayMissionStates[static_cast<std::size_t>((week - 1) * 7 + day)].state =
            static_cast<DayMissionState>(kLetters.find(states[static_cast<std::size_t>(day)]));
    }
    DailyRewardManager::Instance->RefreshUI();
});

// calendar-day N STATE: how the page would show that day.
const Condition calendarState("calendar-day", [](Words& words) {
    const int day = words.Int();
    const std::string state = words.Text();
    static constexpr const char* kNames[]{"locked", "current", "completed", "previous", "claimed", "missed"};
    const auto found = std::ranges::find(kNames, state);
    if (found == std::end(kNames)) throw std::runtime_error("a day is locked, current, completed, previous, claimed or missed");
    const auto wanted = static_cast<DayMissionState>(found - std::begin(kNames));
    return [day, wanted] { return DailyRewardManager::Instance->GetDayState(day) == wanted; };
});

}  // namespace
}  // namespace zv::play
