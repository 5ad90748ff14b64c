// The operations of `Car` that read the game state.
#include "core/model/Car.h"
#include "core/state/GameData.h"
#include "engine/base/Random.h"

namespace zv {
namespace {

// Km/h, by the player's wins.
constexpr auto kEarlyTopSpeeds =
    std::to_array<float>({190, 200, 210, 215, 220, 225, 230, 240, 245, 247.5f, 250, 255, 260, 265, 270});

// How far below and above the reference's values a derived gear may fall, as shares.
struct Spread {
    float below, above;

    // Around 200, the automatic spread gives 190 to 220 and the manual one 180 to 208.
    float Around(float value) const { return value + Random::Range(-below * value, above * value); }
};
constexpr Spread kAutoSpread{0.05f, 0.1f}, kManualSpread{0.1f, 0.04f};

}  // namespace

bool Car::DoHavePart(const CustPart& part) const {
    const PartPtr fitted = Slot(part.part);
    if (!fitted || fitted->partnum != part.partnum) return false;
    // The number must also exist in this model's own list, so a fitted part numbered past its end
    // does not count.
    return part.partnum < std::ssize(GameData::gameData->collection.carData2.Get(type).GetAllOfType(part.part));
}

void Car::SetGears(const Car& reference) {
    const GameData& game = *GameData::gameData;
    // Keeps a negative count from indexing before the table.
    const int wins = std::max(game.progress.playerWins, 0);
    // The table covers 0 to 14 wins, from 190 to 270 km/h; in that range the reference is not used
    // at all.
    if (wins < std::ssize(kEarlyTopSpeeds)) {
        gearSet.ScaleTo(kEarlyTopSpeeds[wins]);
        return;
    }
    for (const auto value : {&Car::power, &Car::speed, &Car::torqueIncPercent, &Car::power_, &Car::speed_}) {
        this->*value = reference.*value;
    }
    const Spread spread = game.manualAuto == ManualAuto::Auto ? kAutoSpread : kManualSpread;
    auto& own = gearSet.gears;
    const auto& theirs = reference.gearSet.gears;
    // `at` throws when the car has no gears, before the loop reads a previous one.
    own.at(0).speed = 0;
    for (std::size_t i = 1; i < own.size(); ++i) {
        // Gears beyond the reference's last repeat the one before, so the loop must run upwards.
        own[i].speed = i < theirs.size() ? spread.Around(theirs[i].speed) : own[i - 1].speed;
        own[i].torque = i < theirs.size() ? spread.Around(theirs[i].torque) : own[i - 1].torque;
    }
}

}  // namespace zv
