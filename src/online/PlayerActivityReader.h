// Reports game moments to the analytics, one named event each. For any other event use `Analytics::LogEvent`.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

// It keeps no state, so its operations need no instance.
class PlayerActivityReader : public Component {
public:
    static inline Ref<PlayerActivityReader> Instance;
    static void CheckReaderActive();  // Makes `Instance` when there is none.

    // Races.
    static void LogDragRaceStarted();
    static void LogCruiseStarted();
    static void LogTougeRaceStarted();
    static void LogTimeAttackRaceStarted();
    static void LogRivalRaceStarted();
    static void LogOnlineRaceStarted();
    static void LogDragRaceFinished(bool won);
    static void LogTougeRaceFinished(bool won);
    static void LogTimeAttackRaceFinished(bool won);
    static void LogRivalRaceFinished(bool won);
    static void LogOnlineRaceFinished(bool won);

    // Around the races.
    static void LogCarUpgraded();
    static void LogGarageVisited();
    static void LogPlayerProfileVisited();
    static void LogDynoUsed();
    static void LogPlayerRanIntoError(const std::string& error);

    // Ads.
    static void LogAdsClicked();
    static void LogAdsShown();
    static void LogAdsCompleted();
    static void LogAdsRewardReceived();

    // The run so far: how long it has lasted, and what has not happened in it.
    static void OnQuitPlayerActivity();
    static void CheckAdData();
    static void NoRacesPlayed();
    static void NoInterstitialAdWatched();
    static void NoRewardedAdWatched();

private:
    void Awake() override;
};

}  // namespace zv
