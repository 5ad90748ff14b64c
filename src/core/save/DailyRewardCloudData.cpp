/*
 * Starts a calendar on today's date, with its first day current and the other 27 locked.
 */
#include "core/save/DailyRewardCloudData.h"

#include "engine/time/Time.h"

namespace zv {

DailyRewardCloudData DailyRewardCloudData::NewMonth() {
    DailyRewardCloudData month;
    month.weeklyBonusClaimed.resize(kWeeks);
    month.dayMissionStates.resize(kDays);
    month.dayMissionStates.front().state = DayMissionState::Current;
    const std::string now = WallClock::ToText(WallClock::Now());
    // Drops the T and the time after it.
    month.lastLoginDate = now.substr(0, now.find('T'));
    return month;
}

}  // namespace zv
