/*
 * Decides renaming, seasonal rewards, level progress and cloud precedence from its arguments
 * alone, without changing any state.
 */
#include "frontend/menu/MenuActionRules.h"

#include <cmath>
#include <tuple>

#include "core/save/SaveRecord.h"
#include "engine/base/Text.h"

namespace zv::MenuActionRules {
namespace {

constexpr int kSmallRewardTopLevel = 10;
constexpr Reward kSmallReward{.coins = 10000, .diamonds = 5000}, kLargeReward{.coins = 15000, .diamonds = 10000};

}  // namespace

std::optional<std::string> WhyCannotRename(std::string_view name, int diamonds) {
    // A blank name is reported before a lack of diamonds; exactly 100 diamonds suffice.
    if (Trim(name).empty()) return "profile.enter-name";
    if (diamonds < kRenameDiamonds) return "profile.few-diamonds";
    return std::nullopt;
}

Reward SeasonalReward(int level) {
    return level <= kSmallRewardTopLevel ? kSmallReward : kLargeReward;
}

int ExperiencePercent(float currentXP, float range) {
    // Written as a negation so that a NaN range also gives 0.
    if (!(range > 0)) return 0;
    return static_cast<int>(std::floor(static_cast<double>(currentXP) * 100 / range));  // 29 of 100 is 29, not 28.
}

bool IsCloudAhead(const GameDataForSaving& cloud, const GameDataForSaving& record) {
    // Levels decide first: level 5 with 0 points is ahead of level 4 with 900. Equal records are
    // not ahead.
    return std::tie(cloud.xp, cloud.currentXP) > std::tie(record.xp, record.currentXP);
}

}  // namespace zv::MenuActionRules
