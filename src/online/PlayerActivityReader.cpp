/*
 * Turns game moments into event names for Analytics::LogEvent. The events carry no parameters, so
 * whatever varies, such as the result, level, car type or play time, is built into the name.
 * Levels and play times are first sorted into brackets, which keeps the number of different names
 * small. A finished race sends its result, and a drag win or an online race adds a second event
 * with the level bracket.
 */
#include "online/PlayerActivityReader.h"

#include "core/shell/Persistent.h"
#include "core/state/GameData.h"
#include "engine/time/Time.h"
#include "services/backend/Analytics.h"

namespace zv {
namespace {

constexpr int kLevelsPerBracket = 5, kLastBracketedLevel = 45;

struct PlayTimeBucket {
    float belowSeconds;
    const char* name;
};
// Must ascend, because PlayTime takes the first row whose bound lies above the time.
constexpr PlayTimeBucket kPlayTimeBuckets[]{
    {60, "Under 1 minute"},     {300, "Under 5 minutes"}, {600, "Under 10 minutes"},
    {1800, "Under 30 minutes"}, {3600, "Under 1 hour"},
};

// "5_10" holds the levels 6 to 10.
std::string LevelBracket() {
    // The value of xp is used directly as the level.
    const int level = GameData::gameData->progress.xp;
    if (level > kLastBracketedLevel) return "50";
    // Subtracting 1 puts a multiple of five at the top of its bracket: level 5 gives 4 / 5 * 5 = 0
    // and "0_5", level 45 gives "40_45", and 46 has already returned "50". The max keeps level 0
    // in the first bracket.
    const int floor = std::max(level - 1, 0) / kLevelsPerBracket * kLevelsPerBracket;
    return fmt::format("{}_{}", floor, floor + kLevelsPerBracket);
}

// The bounds are exclusive: exactly 60 seconds is "Under 5 minutes", and 3600 is "Over 1 hour".
std::string PlayTime(float seconds) {
    for (const PlayTimeBucket& bucket : kPlayTimeBuckets) {
        if (seconds < bucket.belowSeconds) return bucket.name;
    }
    return "Over 1 hour";
}

// "DragRace" with a win becomes "DragRaceFinished_True".
void LogFinish(const std::string& race, bool won) {
    Analytics::LogEvent(race + (won ? "Finished_True" : "Finished_False"));
}

}  // namespace

void PlayerActivityReader::CheckReaderActive() {
    if (!Instance) Node::Create("PlayerActivityReader").Add<PlayerActivityReader>();
}

void PlayerActivityReader::Awake() {
    KeepFirst(Instance, this);
}

void PlayerActivityReader::LogDragRaceStarted() {
    Analytics::LogEvent("DragRaceStarted");
}

void PlayerActivityReader::LogCruiseStarted() {
    Analytics::LogEvent("CruiseStarted");
}

void PlayerActivityReader::LogTougeRaceStarted() {
    Analytics::LogEvent("TougeRaceStarted");
}

void PlayerActivityReader::LogTimeAttackRaceStarted() {
    Analytics::LogEvent("TimeAttackRaceStarted");
}

void PlayerActivityReader::LogRivalRaceStarted() {
    Analytics::LogEvent("RivalRaceStarted");
}

void PlayerActivityReader::LogOnlineRaceStarted() {
    Analytics::LogEvent("OnlineRaceStarted");
}

void PlayerActivityReader::LogDragRaceFinished(bool won) {
    LogFinish("DragRace", won);
    // Only a win reports the level here, whereas online races report it for a loss too.
    if (won) Analytics::LogEvent("DragRaceWinLevel_" + LevelBracket());
}

void PlayerActivityReader::LogTougeRaceFinished(bool won) {
    LogFinish("TougeRace", won);
}

void PlayerActivityReader::LogTimeAttackRaceFinished(bool won) {
    LogFinish("TimeAttackRace", won);
}

void PlayerActivityReader::LogRivalRaceFinished(bool won) {
    LogFinish("RivalRace", won);
}

void PlayerActivityReader::LogOnlineRaceFinished(bool won) {
    LogFinish("OnlineRace", won);
    const CarPtr car = GameData::gameData->SelectedCar();
    // Without a selected car the second event is left out, as its name ends in the car's type; the
    // result has already been sent.
    if (!car) return;
    Analytics::LogEvent(fmt::format("OnlineRace{}Level_{}_{}", won ? "Win" : "Loss", LevelBracket(), ToString(car->type)));
}

void PlayerActivityReader::LogCarUpgraded() {
    Analytics::LogEvent("CarUpgraded");
}

void PlayerActivityReader::LogGarageVisited() {
    Analytics::LogEvent("GarageVisited");
}

void PlayerActivityReader::LogPlayerProfileVisited() {
    Analytics::LogEvent("PlayerProfileVisited");
}

void PlayerActivityReader::LogDynoUsed() {
    Analytics::LogEvent("DynoUsed");
}

// The error text becomes part of the name, so each different text counts as a different event.
void PlayerActivityReader::LogPlayerRanIntoError(const std::string& error) {
    Analytics::LogEvent("PlayerRanIntoError_" + error);
}

void PlayerActivityReader::LogAdsClicked() {
    Analytics::LogEvent("AdsClicked");
}

void PlayerActivityReader::LogAdsShown() {
    Analytics::LogEvent("AdsShown");
}

void PlayerActivityReader::LogAdsCompleted() {
    Analytics::LogEvent("AdsCompleted");
}

void PlayerActivityReader::LogAdsRewardReceived() {
    Analytics::LogEvent("AdsRewardReceived");
}

void PlayerActivityReader::OnQuitPlayerActivity() {
    // The clock's reading is taken as the length of the run: 200 seconds gives
    // "PlayerActivity_Under 5 minutes".
    Analytics::LogEvent("PlayerActivity_" + PlayTime(Time::RealNow()));
}

// The three flags are independent, so one call sends anything from no event to three.
void PlayerActivityReader::CheckAdData() {
    const RunState& run = *GameData::gameData;
    if (run.noRacePlayed) NoRacesPlayed();
    if (run.noInterstitialWatched) NoInterstitialAdWatched();
    if (run.NoRewardedWatched) NoRewardedAdWatched();
}

void PlayerActivityReader::NoRacesPlayed() {
    Analytics::LogEvent("NoRacesPlayed");
}

void PlayerActivityReader::NoInterstitialAdWatched() {
    Analytics::LogEvent("NoInterstitialWatched");
}

void PlayerActivityReader::NoRewardedAdWatched() {
    Analytics::LogEvent("NoRewardedWatched");
}

}  // namespace zv
