/*
 * Plain checks and tables for the menu: whether the selected car may race, whether coins cover a
 * stake, what a rank or level pays, and which drag map a pick gives. Nothing here keeps state or
 * changes the garage.
 */
#include "frontend/menu/MenuRules.h"

#include <algorithm>
#include <array>

#include "core/state/GameState.h"

namespace zv::MenuRules {
namespace {

constexpr float kDamagedHealth = 20;
constexpr float kStakeShare = 0.5f;
constexpr std::array kRankDiamonds{0, 100, 200, 300, 400, 600, 800, 1000, 1300, 1600, 2000, 2500, 3000, 4000};
constexpr int kLastEarlyLevel = 4, kEarlyLevelDiamonds = 2000, kLaterLevelDiamonds = 1000;
constexpr int kFirstDayPick = 5, kFirstNightPick = 10;

}  // namespace

// The first matching reason wins, so the order sets the message. An empty space does not count as
// a free car; one being built or serviced does, and is refused further down.
std::optional<Refusal> WhyCannotRace(const PlayerGarage& garage) {
    const auto isFree = [](const CarPtr& car) { return car && !car->isImpounded; };
    if (std::ranges::none_of(garage.garageSpaces, isFree)) return Refusal{"menu.all-impounded", true};

    const CarPtr car = garage.SelectedCar();
    if (!car) return Refusal{"menu.no-car"};
    if (car->carBuildingInProgress) return Refusal{"notice.being-built"};
    if (car->serviceInProgress) return Refusal{"notice.in-service"};
    if (car->isImpounded) return Refusal{"menu.car-impounded", true};
    return std::nullopt;
}

bool NeedsRepair(float engineHealth) {
    return engineHealth <= kDamagedHealth;
}

// Compared as floats, so a half coin counts: a prize of 25 needs 12.5, which 12 coins miss and 13
// cover.
bool CoversStake(int coins, float prize) {
    return static_cast<float>(coins) >= prize * kStakeShare;
}

// The table covers ranks 0 to 13; rank 5 gives 600, rank 14 or -1 gives 0.
int RankDiamonds(int rank) {
    return rank >= 0 && rank < std::ssize(kRankDiamonds) ? kRankDiamonds[rank] : 0;
}

int LevelUpDiamonds(int level) {
    return level <= kLastEarlyLevel ? kEarlyLevelDiamonds : kLaterLevelDiamonds;
}

MapNames DragMapFor(int pick) {
    if (pick < kFirstDayPick) return MapNames::DuskMap;
    return pick < kFirstNightPick ? MapNames::DuskMapDay : MapNames::DuskMapNight;
}

}  // namespace zv::MenuRules
