// The mission calendar's state for scripts that begin later in the month.
#include <fstream>
#include <optional>

#include "StateCommands.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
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
    if (found == std::end(kNames))
        throw std::runtime_error("a day is locked, current, completed, previous, claimed or missed");
    const auto wanted = static_cast<DayMissionState>(found - std::begin(kNames));
    return [day, wanted] { return DailyRewardManager::Instance->GetDayState(day) == wanted; };
});

// What the month's money should come to: the balances at the start, plus what the stretches between `ledger pause`
// and `ledger resume` (races, the shop) changed, plus every day and weekly bonus of the month once.
struct Ledger {
    struct Money {
        int coins = 0, diamonds = 0;
    };
    static Money Now() {
        const GameData& game = *GameData::gameData;
        return {game.progress.Coins(), game.progress.Diamonds()};
    }
    // A restart starts the program again, so the ledger lives in the data folder.
    static std::filesystem::path File() { return Application::DataFolder() / "play-ledger.txt"; }
    static Ledger Load() {
        Ledger read;
        std::ifstream file(File());
        int paused = 0;
        Money at;
        file >> read.start.coins >> read.start.diamonds >> read.elsewhere.coins >> read.elsewhere.diamonds >> paused >>
            at.coins >> at.diamonds;
        if (paused) read.pausedAt = at;
        return read;
    }
    void Save() const {
        std::ofstream file(File());
        const Money at = pausedAt.value_or(Money{});
        file << start.coins << ' ' << start.diamonds << ' ' << elsewhere.coins << ' ' << elsewhere.diamonds << ' '
             << (pausedAt ? 1 : 0) << ' ' << at.coins << ' ' << at.diamonds << '\n';
    }

    Money start, elsewhere;
    std::optional<Money> pausedAt;
};

// ledger start|pause|resume|show
const Command ledgerCommand("ledger", [](Session&, Words& words) {
    const std::string step = words.Text();
    Ledger ledger = Ledger::Load();
    if (step == "show") {
        const Ledger::Money now = Ledger::Now();
        fmt::print("ledger: {} coins, {} diamonds; started with {} coins, {} diamonds; races and purchases {:+} coins, "
                   "{:+} diamonds\n",
                   now.coins, now.diamonds, ledger.start.coins, ledger.start.diamonds, ledger.elsewhere.coins,
                   ledger.elsewhere.diamonds);
        std::fflush(stdout);
        return;
    }
    if (step == "start") {
        ledger = {Ledger::Now(), {}, std::nullopt};
    } else if (step == "pause") {
        ledger.pausedAt = Ledger::Now();
    } else if (step == "resume" && ledger.pausedAt) {
        const Ledger::Money now = Ledger::Now();
        ledger.elsewhere.coins += now.coins - ledger.pausedAt->coins;
        ledger.elsewhere.diamonds += now.diamonds - ledger.pausedAt->diamonds;
        ledger.pausedAt.reset();
    } else {
        throw std::runtime_error("expected ledger start, pause, show, or resume after a pause");
    }
    ledger.Save();
});

// ledger-paid WEEKS: the balances are the start, what was paid elsewhere, and the table of the month's first weeks,
// every day and bonus exactly once.
const Condition ledgerPaid("ledger-paid", [](Words& words) {
    const int weeks = words.Int();
    if (weeks < 1 || weeks > DailyRewardCloudData::kWeeks) throw std::runtime_error("a month has weeks 1 to 4");
    return [weeks] {
        const DailyRewardManager& calendar = *DailyRewardManager::Instance;
        Ledger::Money table;
        for (int week = 1; week <= weeks; ++week) {
            const WeeklyRewardConfig& config = calendar.GetWeekConfig(week);
            table.coins += config.bonusCoins;
            table.diamonds += config.bonusDiamonds;
            for (const DayReward& day : config.days) {
                table.coins += day.reward.coins;
                table.diamonds += day.reward.diamonds;
            }
        }
        const Ledger ledger = Ledger::Load();
        const Ledger::Money now = Ledger::Now();
        const bool balanced = now.coins == ledger.start.coins + ledger.elsewhere.coins + table.coins &&
                              now.diamonds == ledger.start.diamonds + ledger.elsewhere.diamonds + table.diamonds;
        if (!balanced) {
            fmt::print("ledger: {} coins, {} diamonds; expected {} + {} + {} coins, {} + {} + {} diamonds\n", now.coins,
                       now.diamonds, ledger.start.coins, ledger.elsewhere.coins, table.coins, ledger.start.diamonds,
                       ledger.elsewhere.diamonds, table.diamonds);
        }
        return balanced;
    };
});

// mission-target: today's mission has met its target, whatever the clock says.
const Condition missionTarget("mission-target", [](Words&) {
    return [] {
        const DailyRewardManager& calendar = *DailyRewardManager::Instance;
        return calendar.IsCurrentMissionCompleted() || calendar.GetCurrentProgress() >= calendar.GetCurrentTarget();
    };
});

}  // namespace
}  // namespace zv::play
