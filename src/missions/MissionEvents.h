// The game moments that count for missions. Anyone raises them: MissionEvents::OnPerfectShift().
#pragma once

#include "core/model/CarEnums.h"
#include "core/state/GameEnums.h"
#include "engine/base/Event.h"

namespace zv {

enum class RaceResult { Lost, Completed, Won };

struct MissionEvents {
    static inline Event<RaceType, StreetPlayType, RaceResult> OnRaceFinished;
    static inline Event<> OnPerfectLaunch, OnPerfectShift;
    static inline Event<> OnVehicleUpgrade, OnVehicleCustomized;
    static inline Event<CarModel> OnVehicleUsed;
    static inline Event<float> OnDistanceDriven;  // Kilometres since the last time.
    static inline Event<float> OnTotalSpeed;      // The race's highest, km/h.
    static inline Event<int> OnCoinsEarned;
    static inline Event<> OnAdWatched;
};

}  // namespace zv
