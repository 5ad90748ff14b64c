// Random cars, parts and colours. Every part fitted here is a copy: painting it must not touch the catalogue's own.
#include "cars/CarFactory.h"
#include "core/state/GameData.h"

namespace zv {
namespace {

// Builds random cars by picking a stock or civilian model and refitting it with random parts and
// colours. GetRandomCar chains the steps, while opponents use the visual half alone. FitRandom
// does the fitting for both halves: it empties a slot and fills it from the catalogue list of the
// car's own model. Its result may be empty, so painting always follows a check.
constexpr std::array kPanels{CarParts::Front_Bumber, CarParts::Front_Fender, CarParts::Hood,
                             CarParts::Intake,       CarParts::Mirror,       CarParts::Rear_Bumber,
                             CarParts::Rear_Fender,  CarParts::Skirt,        CarParts::Spoiler};
// Nos is not among these, so a car keeps whatever tank it came with.
constexpr std::array kRandomPerformance{CarParts::Brake,      CarParts::ECU,         CarParts::Engine,
                                        CarParts::Exhaust,    CarParts::InterCooler, CarParts::Pistons,
                                        CarParts::Suspension, CarParts::Turbo};

constexpr int kPanelPercent = 50, kOddColourPercent = 5, kCivilianPercent = 50;
// Keeps each channel at 0.4 or more, so no random paint comes near black.
constexpr float kDarkestChannel = 0.4f;

bool Chance(int percent) {
    // Strictly below: 5 percent accepts the draws 0 to 4.
    return Random::Below(100) < percent;
}

Color RandomPaint() {
    const auto channel = [] { return Random::Range(kDarkestChannel, 1); };
    return {channel(), channel(), channel(), 1};
}

// White unless the part takes paint; then the usual colour, or now and then one of its own.
void Paint(CustPart& part, Color usual, bool mayDiffer) {
    part.color = Color::white;
    if (part.paintable) part.color = mayDiffer && Chance(kOddColourPercent) ? RandomPaint() : usual;
}

// Empties the slot, and gives none, when the model has no part of that kind.
PartPtr FitRandom(Car& car, CarParts kind) {
    const PartList& parts = GameData::gameData->collection.carData2.Get(car.type).GetAllOfType(kind);
    car.ClearSlot(kind);
    // Parts are looked up by model, which keeps another model's panels off this car.
    if (!parts.empty()) car.AddPart(Random::Pick(parts)->Clone());
    return car.Slot(kind);
}

// Filters its own copy of the list; the cars in it remain the shared ones and must be cloned
// before use.
std::vector<CarPtr> WithoutPolice(std::vector<CarPtr> cars) {
    std::erase_if(cars, [](const CarPtr& car) { return !car || IsPolice(car->type); });
    return cars;
}

}  // namespace

void CarFactory::GetRandomCar(CarPtr& car) {
    // A car passed in is refitted in place. The pointer may still be empty afterwards, when there
    // is nothing to pick from.
    if (!car) car = GetRandomPresetCarClone();
    if (car) FillInNewRandomCar(*car, true, true);
}

CarPtr CarFactory::GetRandomPresetCarClone() {
    if (!GameData::gameData) return nullptr;
    const std::vector<CarPtr> stock = WithoutPolice(GameData::gameData->stockCarCondition.GetValues());
    const std::vector<CarPtr> civilian = WithoutPolice(GameData::gameData->civilianCars.GetValues());
    // An empty stock list forces the civilian one, and an empty civilian list rules itself out. If
    // both are empty, the result is an empty pointer.
    const bool useCivilian = stock.empty() || (Chance(kCivilianPercent) && !civilian.empty());
    const std::vector<CarPtr>& cars = useCivilian ? civilian : stock;
    return cars.empty() ? nullptr : Random::Pick(cars)->Clone();
}

void CarFactory::FillInNewRandomCar(Car& car, bool visual, bool performance) {
    if (visual) FillWithRandomVisual(car);
    if (performance) FillWithRandomPerformance(car);
}

void CarFactory::FillWithRandomVisual(Car& car) {
    const Color paint = car.body->color = RandomPaint();
    for (const CarParts kind : kPanels) {
        // Cleared even when the draw fails, so about half the panels end up missing instead of
        // keeping their old part.
        car.ClearSlot(kind);
        const PartPtr panel = Chance(kPanelPercent) ? FitRandom(car, kind) : nullptr;
        // Online, panels keep the body's colour; the rims below may still differ.
        if (panel) Paint(*panel, paint, !GameData::gameData->isMultiplayer);
    }
    if (const PartPtr rims = FitRandom(car, CarParts::Rims)) Paint(*rims, paint, true);
    FitRandom(car, CarParts::Wheel);
}

void CarFactory::FillWithRandomPerformance(Car& car) {
    for (const CarParts kind : kRandomPerformance) FitRandom(car, kind);
    // A model without brakes in the catalogue leaves this slot empty.
    if (car.brake()) Paint(*car.brake(), Color::white, true);
}

}  // namespace zv
