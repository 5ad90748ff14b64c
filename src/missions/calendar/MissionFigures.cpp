/*
 * Turns mission numbers, rewards and day states into the strings, bar shares and tile looks that
 * the calendar shows. The functions keep no state, so callers may use them in any order. Progress
 * text takes one of two number formats, depending on whether the mission has a unit.
 */
#include "missions/calendar/MissionFigures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/Caption.h"

namespace zv::MissionFigures {
namespace {

// Up to two decimals, without trailing zeros.
std::string Decimals(float value) {
    // Two fixed decimals guarantee a point, so the stripping of zeros stops there at the latest:
    // 10.00 becomes "10." and then "10", 1.50 becomes "1.5".
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A small negative such as -0.001 prints as "-0.00" and ends up here as "-0".
    return text == "-0" ? "0" : text;
}

std::string Whole(float value) {
    return fmt::format("{}", static_cast<long>(std::round(value)));
}

}  // namespace

std::string ProgressText(float progress, const MissionDefinition& mission) {
    const float shown = std::min(progress, mission.targetValue);
    if (mission.progressUnit.empty()) return Whole(shown) + "/" + Whole(mission.targetValue);
    return Decimals(shown) + "/" + Decimals(mission.targetValue) + " " + mission.progressUnit;
}

float Fill(float progress, float target) {
    if (target <= 0) return 1;
    return std::clamp(progress / target, 0.0f, 1.0f);
}

int RequiredWins(float target) {
    // 2.5 gives 2 and 3.5 gives 4, where std::round would turn 2.5 into 3.
    const double lower = std::floor(target), rest = target - lower;
    const auto below = static_cast<int>(lower);
    if (rest < 0.5) return below;
    if (rest > 0.5) return below + 1;
    return below % 2 == 0 ? below : below + 1;
}

std::string CountText(int count, int required) {
    return fmt::format("{}/{}", count, required);
}

std::string CountWithUnit(int count, int required, const char* unit) {
    return fmt::format("{}/{}<size=60%> {}</size>", count, required, unit);
}

std::string ClockText(float seconds) {
    // Fractions are cut, so 599.9 reads "09:59", and minutes wrap at the hour: 3600 reads "00:00".
    const auto whole = static_cast<long>(std::max(0.0f, seconds));
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::string BonusDiamondsText(int diamonds) {
    return fmt::format("<sprite=0>{}\n<size=50%><color=#825200>Diamonds</color></size>", diamonds);
}

std::string BonusCoinsText(int coins) {
    return fmt::format("<sprite=0>{}\n<size=50%><color=#825200>Coins</color></size>", coins);
}

std::string DayTitle(int absoluteDay) {
    return fmt::format("DAY {}", absoluteDay);
}

Caption MissionCaption(const std::string& text) {
    if (text.starts_with('#')) return Caption::FromKey(text.substr(1));
    return Caption(text);
}

TileLook LookOf(DayMissionState state) {
    using enum DayMissionState;
    switch (state) {
        // Values follow the declaration order of TileLook; seven of them are bools, so a swapped
        // pair still compiles.
        case Locked: return {false, true, false, true, true, false, false, 0.5f, std::nullopt};
        case Current: return {false, true, false, true, false, false, false, 1, std::nullopt};
        case Completed: return {true, false, false, false, false, false, false, 0.3f, 1};
        case PreviousMissionRequired: return {false, true, false, false, false, false, true, 0.6f, std::nullopt};
        case Claimed: return {true, false, false, false, false, true, false, 0.5f, 0.37f};
        case Missed: return {false, true, true, false, false, false, false, 0.6f, std::nullopt};
    }
    // Reached only by a value outside the enumerators; the Locked row returns, so the recursion is
    // one call deep.
    return LookOf(Locked);
}

}  // namespace zv::MissionFigures
