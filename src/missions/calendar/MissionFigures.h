// The texts and fills with which the widget, the drawer and the monthly page show a mission.
#pragma once

#include <optional>
#include <string>

#include "core/save/DailyRewardCloudData.h"
#include "missions/calendar/MissionMonth.h"

namespace zv {

class Caption;

namespace MissionFigures {

inline constexpr const char* kCompleted = "COMPLETED";

// "3/5", or with a unit "0.4/1.5 km" (up to two decimals).
std::string ProgressText(float progress, const MissionDefinition& mission);
// The share of the bar; a target of 0 is met from the start, so its bar is full.
float Fill(float progress, float target);
// Wins that a target asks for: the nearest whole number, halves to the even one.
int RequiredWins(float target);
std::string CountText(int count, int required);                        // "1/3"
std::string CountWithUnit(int count, int required, const char* unit);  // "1/3<size=60%> Races</size>"
std::string ClockText(float seconds);                                  // "09:59"
std::string BonusDiamondsText(int diamonds);
std::string BonusCoinsText(int coins);
std::string DayTitle(int absoluteDay);  // "DAY 8"
// A mission's title or text: "#key" names a string of the selected language.
Caption MissionCaption(const std::string& text);

// What a day tile shows in each state: which objects, and the opacities of its two groups.
struct TileLook {
    bool completedRoot, normalRoot, watchAd, reward, lockedObj, claimedobj, previousMissionText;
    float canvasGroup;
    std::optional<float> completedGroup;  // Left as it is when empty.
};
TileLook LookOf(DayMissionState state);

}  // namespace MissionFigures

}  // namespace zv
