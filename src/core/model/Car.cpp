/*
 * Keeps a car's parts, paint, specifications and class. Parts sit in an array indexed by kind, and
 * fitting or clearing one only swaps a pointer. The computed figures stay as they were until
 * `CalculateAllSpecs` sums the slots again, or until `SetBasic` or `CopyPerformanceFrom` writes
 * over them. The rating is separate: it is set from outside and yields the class and the position
 * within it.
 */
#include "core/model/Car.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zv {
namespace {

// The lower bound belongs to the band and the upper one to the next, so neighbours must share a
// bound for the search in `SetCarClassRank` to leave no gap.
struct RatingBand {
    float min, max;
};

// By class.
constexpr std::array<RatingBand, kCarClassCount> classScale{{{0, 400},
                                                             {400, 500},
                                                             {500, 600},
                                                             {600, 700},
                                                             {700, 800},
                                                             {800, 900},
                                                             {900, 1000},
                                                             {1000, std::numeric_limits<float>::max()}}};

constexpr float kBasicWeight = 3400, kBasicMinWeight = 200, kBasicMaxWeight = 7500;

// What `CopyPerformanceFrom` takes over as it is, and what it also weakens.
constexpr std::array kCopiedValues{&Car::suspensionSpring,
                                   &Car::power_,
                                   &Car::speed_,
                                   &Car::weight_,
                                   &Car::suspensionSpring_,
                                   &Car::minWeight,
                                   &Car::maxWeight,
                                   &Car::weight,
                                   &Car::finalDriveValue,
                                   &Car::topSpeedEV,
                                   &Car::minTorqueEv,
                                   &Car::maxTorqueEv,
                                   &Car::topHp,
                                   &Car::topTq,
                                   &Car::bottomHp,
                                   &Car::bottomTq,
                                   &Car::laneChangeSpeed,
                                   &Car::pitch,
                                   &Car::aggressiveness,
                                   &Car::soundvolume,
                                   &Car::grip};
// Grouped by member type, because one array can hold only one type of member pointer. A new
// specification that copies should carry over has to be listed in the matching array.
constexpr std::array kCopiedFlags{&Car::frontWheelDrive, &Car::backWheelDrive, &Car::allWheelDrive};
constexpr std::array kCopiedCurves{&Car::torqueCurve, &Car::hpCurve, &Car::torqueModifier, &Car::torqueRoll};
constexpr std::array kNerfedValues{&Car::power, &Car::speed, &Car::accelerationSpeed, &Car::torqueIncPercent,
                                   &Car::brakeForceIncPercent};

}  // namespace

bool Car::IsPerformance(CarParts kind) {
    return std::ranges::count(performance, kind) > 0;
}

CarPtr Car::Clone() const {
    // The copy constructor duplicates only the pointers, so the body and the parts are replaced
    // with copies below. The decal and the prefabs remain shared with the source.
    auto copy = std::make_shared<Car>(*this);
    if (body) copy->body = std::make_shared<Body>(*body);
    for (PartPtr& part : copy->slots) {
        if (part) part = part->Clone();
    }
    return copy;
}

PartPtr Car::Slot(CarParts kind) const {
    // `HasSlot` also rejects values outside the enumeration, which keeps the index inside the
    // array.
    return HasSlot(kind) ? slots[static_cast<std::size_t>(kind)] : nullptr;
}

PartPtr Car::GetPart(CarParts kind) const {
    return IsPerformance(kind) ? Slot(kind) : nullptr;
}

PartList Car::GetAllParts() const {
    PartList fitted(slots.begin(), slots.end());
    // Kinds without a slot still have an entry in the array, always null, and it goes out here
    // with the empty slots.
    std::erase(fitted, nullptr);
    return fitted;
}

void Car::AddPart(PartPtr part) {
    if (!part || !HasSlot(part->part)) return;
    // The slot is looked up before the move, because the move empties `part`.
    PartPtr& slot = slots[static_cast<std::size_t>(part->part)];
    slot = std::move(part);
}

void Car::ClearSlot(CarParts kind) {
    if (HasSlot(kind)) slots[static_cast<std::size_t>(kind)] = nullptr;
}

// Needs a body. The colour is written into the part objects themselves, so a part shared with
// another car changes there too.
void Car::ChangeAllColour(Color colour) {
    body->color = colour;
    for (const PartPtr& part : slots) {
        if (part && part->paintable) part->color = colour;
    }
}

void Car::CalculateAllSpecs() {
    // Checked before anything is written, so a failed call leaves the old figures in place. The
    // lines below dereference all of these.
    if (!body || !engine() || !suspension() || gearSet.gears.empty()) {
        throw std::logic_error(std::string(ToString(type)) + " needs a body, an engine, a suspension and a gear");
    }
    speed_ = gearSet.gears.back().speed;
    power_ = engine()->horsePower;
    weight_ = body->weight;
    suspensionSpring_ = suspension()->suspension;

    // These are sums, so without the reset each further call would add the same parts again.
    weight = power = speed = grip = torqueIncPercent = brakeForceIncPercent = suspensionSpring = 0;
    for (const PartPtr& part : slots) {
        if (!part || part->part == CarParts::Nos) continue;  // Nitrous only acts while it burns.
        weight += part->weight;
        power += part->power;
        speed += part->speed;
        grip += part->grip;
        torqueIncPercent += part->torqueIncPercent;
        brakeForceIncPercent += part->brakeForceIncPercent;
        suspensionSpring += part->suspensionPercent;
    }
    // The parts' speed is a percentage of the last gear's: 200 km/h with bonuses of 4 and 6 gives
    // 200 + 200 * 10 / 100 = 220.
    topspeed = speed_ + speed_ * speed / 100;
}

void Car::SetBasic() {
    speed = torqueIncPercent = brakeForceIncPercent = suspensionSpring = 0;
    weight = kBasicWeight;
    minWeight = kBasicMinWeight;
    maxWeight = kBasicMaxWeight;
}

// Slots that are empty in the source keep this car's own part. Running `CalculateAllSpecs`
// afterwards would replace the weakened values with fresh sums.
void Car::CopyPerformanceFrom(const Car& source, float nerf) {
    for (const CarParts kind : performance) {
        if (const PartPtr part = source.Slot(kind)) AddPart(part->Clone());
    }
    for (const auto value : kCopiedValues) this->*value = source.*value;
    for (const auto flag : kCopiedFlags) this->*flag = source.*flag;
    for (const auto curve : kCopiedCurves) this->*curve = source.*curve;

    // Zero or less means no weakening of the listed values and the gears; 0.9 turns a gear of 200
    // km/h into 180.
    const float factor = nerf > 0 ? nerf : 1;
    for (const auto value : kNerfedValues) this->*value = source.*value * factor;
    gearSet = source.gearSet;
    for (Gears::Gear& gear : gearSet.gears) gear = {gear.gear, gear.torque * factor, gear.speed * factor};
    topspeed = source.topspeed * nerf;
}

void Car::SetRank(float rating) {
    // This derives the class but leaves `rank` alone, so calling it directly changes the class
    // while `Rank` still returns the old rating.
    SetCarClassRank(rating);
    rank = rating;
}

// For example, 650 passes the upper bounds 400, 500 and 600, stops at index 3, class C, and gives
// position 50.
void Car::SetCarClassRank(float rating) {
    // A rating on the line between two classes belongs to the higher one.
    int index = 0;
    while (index + 1 < kCarClassCount && rating >= classScale[index].max) ++index;
    const RatingBand band = classScale[index];
    carClass = static_cast<CarClass>(index);
    // The clamp matters for a negative rating, which counts as 0 in class F. Fractions are
    // dropped, so 650.9 also gives 50.
    carClassRank = std::trunc(Clamp(rating, band.min, band.max) - band.min);
}

}  // namespace zv
