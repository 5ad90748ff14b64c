// The rules of the menu's single actions and of the profile, as functions of plain values.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/CarEnums.h"

namespace zv {

struct GameDataForSaving;

namespace MenuActionRules {

inline constexpr int kRenameDiamonds = 100;

// The toast key that refuses a new nickname, or nothing when the name may be bought.
std::optional<std::string> WhyCannotRename(std::string_view name, int diamonds);

// What the seasonal notice pays, once.
struct Reward {
    int coins = 0, diamonds = 0;
    bool operator==(const Reward&) const = default;
};
Reward SeasonalReward(int level);

// The car that each magazine's blueprint builds on.
inline const std::map<int, CarModel> magazineCarMap{
    {0, CarModel::Polo}, {1, CarModel::Civic_EK7}, {2, CarModel::R35}};

// The share of the level already gathered, cut to a whole percent.
int ExperiencePercent(float currentXP, float range);

// Whether the account's copy holds more progress than this record, so that uploading the record would lose some.
bool IsCloudAhead(const GameDataForSaving& cloud, const GameDataForSaving& record);

}  // namespace MenuActionRules
}  // namespace zv
