// Opponents: their model, and gears that suit the player's car and progress.
#include <algorithm>

#include "cars/CarFactory.h"
#include "core/Extension.h"
#include "core/state/GameData.h"

namespace zv {
namespace {

using enum CarModel;

// Cars that are won or built are never met by chance.
constexpr std::array kSpecialCars{R11_i20, R12_Miata, R13_R35, R14_Aventador, R15_SLR, VT_Polo, VT_Civic, VT_R35};
// Left out of the draw until the player passes level 6 or has beaten the second rival of either
// series.
constexpr std::array kElectricCars{KiaEV6, Taycan, NVision74};
constexpr int kLastLevelWithoutElectrics = 6;
constexpr int kFewestRivalModels = 2;  // The class search must find more than this.

// Speeds are km/h.
constexpr float kOnlineSpread = 10, kTargetSpread = 20;
constexpr float kBeginnerLeastDeficit = 20, kBeginnerMostDeficit = 50;
constexpr int kLastBeginnerDragLevel = 3, kLastBeginnerTougeLevel = 5;
constexpr float kBeginnerLeastTorque = 0.6f;  // Share of the player's.
constexpr int kFirstRampLevel = 2, kWinsOfTheFirstLevels = 10000;
constexpr float kTorquePerOverspeed = 5;  // A tenth more top speed than the player earns half as much torque again.
constexpr float kLevelBandSpread = 0.1f;
constexpr int kLowestOnlineStage = 2;

// The size is checked first because a series may hold fewer than two rivals.
bool SecondRivalBeaten(const std::vector<RivalPtr>& series) {
    return series.size() > 1 && series[1]->haveBeaten;
}

std::vector<CarPtr> PossibleOpponents(const GameData& game) {
    const bool electrics = game.progress.xp > kLastLevelWithoutElectrics || SecondRivalBeaten(game.rivals) ||
                           SecondRivalBeaten(game.rivals_2);
    // The vector is our own, but its pointers are the stock cars: drop entries freely, and clone a
    // car before changing it.
    std::vector<CarPtr> cars = game.stockCarCondition.GetValues();
    std::erase_if(cars, [&](const CarPtr& car) {
        return !car || IsPolice(car->type) || std::ranges::count(kSpecialCars, car->type) > 0 ||
               (!electrics && std::ranges::count(kElectricCars, car->type) > 0);
    });
    return cars;
}

// A car of about the player's class in random body work, without bonuses.
CarPtr DressedOpponent(const Car& player) {
    CarPtr opponent = CarFactory::GetCarAccordingToClass(player.carClass, kFewestRivalModels);
    CarFactory::FillWithRandomVisual(*opponent);
    // GearUp and the level band set the final top speed themselves; a leftover bonus would come on
    // top of it.
    opponent->speed = opponent->torqueIncPercent = 0;
    return opponent;
}

void FitOnlineUpgrades(Car& opponent, std::initializer_list<CarParts> kinds) {
    const Collection::CarData& record = GameData::gameData->collection.carData2.Get(opponent.type);
    for (const CarParts kind : kinds) {
        // An index, -1 when the model has no such part; the slot is then left empty.
        const int last = static_cast<int>(record.GetAllOfType(kind).size()) - 1;
        opponent.ClearSlot(kind);
        if (last < 0) continue;
        // With five parts the draw runs from index 2 to 4. With two parts the lower bound drops to
        // 1, so a short list still yields its best.
        opponent.AddPart(record.PartAt(kind, Random::Between(std::min(kLowestOnlineStage, last), last))->Clone());
    }
}

float OnlineSpeed(const Car& player) {
    return Random::Range(player.topspeed - kOnlineSpread, player.topspeed + kOnlineSpread);
}

float SpeedAfterWins(const GameData& game, int wins) {
    // Below level 2 the span is so long that wins barely count: 10 of 10000 move the speed by a
    // thousandth of the range. Later, 25 wins out of 50 games to play land halfway, at 200 for a
    // range of 150 to 250. Drag races ask only above level 3, so the long span serves touge alone.
    const int span = game.progress.xp >= kFirstRampLevel ? game.numOfGamesToPlay : kWinsOfTheFirstLevels;
    return Lerp(game.carLowestSpeed, game.carTopSpeed,
                InverseLerp(0, static_cast<float>(span), static_cast<float>(wins)));
}

float SpeedAround(float speed, float spread) {
    return static_cast<float>(Extension::GetWeightedRandomNumber(speed - spread, speed + spread));
}

// Gives the opponent the player's ratios, stretched to about `speed`.
void GearUp(Car& opponent, const Car& player, float speed, bool weakened) {
    const GameData& game = *GameData::gameData;
    // This spread comes on top of the online one, so an online opponent may end up as much as 30
    // km/h from the player.
    const float topSpeed = SpeedAround(speed, kTargetSpread);
    // Floored at zero: a slower opponent keeps the full torque of its source.
    const float overspeed = std::max((topSpeed - player.topspeed) / player.topspeed, 0.f);
    // An electric car's single gear would suit no opponent.
    const CarPtr selected = game.SelectedCar();
    // The opponent's model came out of the stock list, so the lookup finds it.
    const Car& source = selected && selected->electricVehicle ? *game.stockCarCondition.Get(opponent.type) : player;
    // For a player at 200 and an opponent at 220, overspeed is 0.1; with a torque bonus of 10
    // percent the boost is 0.5 + 1 + 0.1 = 1.6.
    const float boost = overspeed * kTorquePerOverspeed + 1 + source.torqueIncPercent / 100;

    opponent.gearSet.gears.clear();
    std::uint8_t number = 0;
    for (const Gears::Gear& gear : source.gearSet.gears) {
        // A weakened opponent gets a fresh share of 0.6 to 1 for each gear, and the boost is
        // ignored.
        const float share = weakened ? Random::Range(kBeginnerLeastTorque, 1) : boost;
        opponent.gearSet.gears.push_back({number++, gear.torque * share, gear.speed});
    }
    // The copied speeds are still the source's own; scaling has to follow the loop, when the set
    // is complete.
    opponent.gearSet.ScaleTo(topSpeed);
    opponent.topspeed = topSpeed;
}

}  // namespace

CarPtr CarFactory::GetCarAccordingToClass(CarClass carClass, int count) {
    constexpr int kHighest = kCarClassCount - 1;
    const std::vector<CarPtr> possible = PossibleOpponents(*GameData::gameData);
    int lower = std::max(static_cast<int>(carClass) - 1, 0);
    int upper = std::min(static_cast<int>(carClass) + 1, kHighest);
    // Widens the band by one class per round, down first and then in turns: 2..4 becomes 1..4,
    // then 1..5. Each round adds a class, so the loop ends at the full range at the latest, even
    // with fewer cars than asked for.
    for (bool downwards = true;; downwards = !downwards) {
        std::vector<CarPtr> near = possible;
        std::erase_if(near, [&](const CarPtr& car) {
            return static_cast<int>(car->carClass) < lower || static_cast<int>(car->carClass) > upper;
        });
        if (std::ssize(near) > count || (lower == 0 && upper == kHighest)) return Random::Pick(near)->Clone();
        // At either end of the range the turn passes to the other side, which keeps both bounds
        // valid.
        if (downwards ? lower > 0 : upper == kHighest) {
            --lower;
        } else {
            ++upper;
        }
    }
}

CarPtr CarFactory::GetCarWithCarTopSpeedDrag(Car& player) {
    const GameData& game = *GameData::gameData;
    CarPtr opponent = DressedOpponent(player);
    // Must run before player.topspeed is read by any of the branches below.
    player.CalculateAllSpecs();
    float speed = 0;
    if (game.isMultiplayer) {
        FitOnlineUpgrades(*opponent,
                          {CarParts::Nos, CarParts::Turbo, CarParts::ECU, CarParts::Pistons, CarParts::Suspension});
        speed = OnlineSpeed(player);
    } else if (game.progress.xp > kLastBeginnerDragLevel) {
        speed = SpeedAfterWins(game, game.numOfDragRaceWon);
    } else {
        // Beginners in drag races are helped by speed, not torque: a player at 200 meets a target
        // of 150 to 180, before GearUp spreads it.
        speed = player.topspeed - Random::Range(kBeginnerLeastDeficit, kBeginnerMostDeficit);
    }
    GearUp(*opponent, player, speed, false);
    return opponent;
}

CarPtr CarFactory::GetCarWithCarTopSpeedTouge(Car& player) {
    const GameData& game = *GameData::gameData;
    CarPtr opponent = DressedOpponent(player);
    player.CalculateAllSpecs();
    if (game.isMultiplayer) {
        FitOnlineUpgrades(*opponent, {CarParts::Nos, CarParts::Turbo, CarParts::ECU, CarParts::Pistons});
    }
    const float speed = game.isMultiplayer ? OnlineSpeed(player) : SpeedAfterWins(game, game.numOfTogueRaceWon);
    // Touge beginners are helped by weaker gears instead, and that applies online as well.
    GearUp(*opponent, player, speed, game.progress.xp <= kLastBeginnerTougeLevel);
    return opponent;
}

CarPtr CarFactory::GetCarUsingLevelBarSpeedRange(const Car& player) {
    const GameData& game = *GameData::gameData;
    CarPtr opponent = DressedOpponent(player);
    const float progress = InverseLerp(0, game.progress.GetXpRange(), game.progress.currentXP);
    // Halfway through a level that spans 100 to 200, the centre is 150 and the spread 10, giving
    // 140 to 160. The opponent keeps its own gear ratios, merely scaled.
    opponent->topspeed = SpeedAround(Lerp(game.levelSpeed, game.levelTopSpeed, progress),
                                     kLevelBandSpread * (game.levelTopSpeed - game.levelSpeed));
    opponent->gearSet.ScaleTo(opponent->topspeed);
    return opponent;
}

// Alters the rival's own car in place, so rivalCar must be set. Repeating the call gives the same
// speeds.
void CarFactory::GetRival(Rival& rival) {
    Car& car = *rival.rivalCar;
    car.speed = 0;
    car.gearSet.ScaleTo(rival.carSpeed);
    car.topspeed = rival.carSpeed;
}

}  // namespace zv
