/*
 * Walks through a model's part combinations like an odometer, fits each one on a cloned car,
 * recalculates the specs and streams the result out as a JSON record. `CreateData` opens the
 * array, runs `ForEachCombination` for each stocked model and closes the array. The callback it
 * passes writes the record and keeps the model's best speed in `topSpeed` and `car_Name`, which
 * then become one line of the text file. The JSON is committed after the last model, so an
 * exception on the way skips the commit.
 */
#include "devtools/OpponentDataCreator.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/Runtime.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

// Starting point of the search for the best speed: even a speed of zero or below beats it, so a
// model's first record sets `car_Name`.
constexpr float kLowest = -std::numeric_limits<float>::max();

struct Counter {
    CarParts kind;
    const PartList* parts;
    int start = 0;  // 0 for a kind that a car must have, else -1.
    int at = 0;
};

// A counter at -1 empties the slot. The throw is reached when a kind that must have a part starts
// at 0 and its list is empty.
void Fit(Car& car, const Counter& counter) {
    if (counter.at >= 0) {
        if (counter.at >= std::ssize(*counter.parts)) {
            throw std::runtime_error(fmt::format("{} must have a part and lists none", ToString(counter.kind)));
        }
        car.AddPart((*counter.parts)[counter.at]);
    } else {
        car.ClearSlot(counter.kind);
    }
}

void WriteRecord(AtomicFileWriter& out, const OpponentDataCreator::carPartsUpgrade& record, bool first) {
    std::string line = fmt::format("{}{{\"car_name\":{},\"indexNo\":[", first ? "" : ",", int(record.car_name));
    for (std::size_t i = 0; i < record.indexNo.size(); ++i) line += fmt::format("{}{}", i ? "," : "", record.indexNo[i]);
    line += fmt::format("],\"topSpeed\":{}}}", ToString(record.topSpeed));
    out.Write(line);
}

}  // namespace

void OpponentDataCreator::ForEachCombination(const Collection& collection, const Car& stockCar,
                                              const std::function<void(const carPartsUpgrade&)>& record) {
    if (!collection.carData2.Contains(stockCar.type)) {
        throw std::runtime_error(fmt::format("{} has no catalogue", ToString(stockCar.type)));
    }
    const Collection::CarData& catalogue = collection.carData2.Get(stockCar.type);
    std::vector<Counter> counters;
    for (const CarParts kind : kKinds) {
        const int start = collection.IsMustPart(kind) ? 0 : -1;
        counters.push_back({kind, &catalogue.GetAllOfType(kind), start, start});
    }
    // Parts are swapped on a clone, so the stock car keeps its own fittings.
    const CarPtr car = stockCar.Clone();
    // The first record then describes the car it was measured on.
    for (const Counter& counter : counters) {
        if (counter.kind != CarParts::Engine) Fit(*car, counter);
    }

    carPartsUpgrade upgrade{stockCar.type};
    // The starting state is recorded last, not first. With an optional kind of two parts and a
    // required kind of two, the counters start at (-1,0) and give (0,0), (1,0), (-1,1), (0,1),
    // (1,1) and finally (-1,0): six records, or (2+1)*2.
    for (bool more = true; more;) {
        for (Counter& counter : counters) {
            if (counter.kind == CarParts::Engine) continue;
            // An optional kind without parts fails this test at -1, since 0 < 0 is false, so it
            // passes the carry straight on to the next kind.
            if (counter.at + 1 < std::ssize(*counter.parts)) {
                ++counter.at;
                Fit(*car, counter);
                break;
            }
            counter.at = counter.start;
            Fit(*car, counter);
            // The last kind wrapping means that all the kinds before it wrapped too. The loop
            // still records this state before it ends.
            if (counter.kind == kKinds.back()) more = false;
        }
        // The specs are worked out once all carries are done, so a half-changed car is not
        // measured.
        car->CalculateAllSpecs();
        std::ranges::transform(counters, upgrade.indexNo.begin(), &Counter::at);
        upgrade.topSpeed = car->topspeed;
        record(upgrade);
    }
}

void OpponentDataCreator::CreateData(const Collection& collection, const Dictionary2<CarModel, CarPtr>& stock) {
    if (folder.empty()) folder = Application::DataFolder();
    AtomicFileWriter out(folder / "All_Data.json");
    out.Write("{\"arrayCarParts\":[");
    bool first = true;
    for (const CarModel model : Collection::carTypeInArray) {
        if (!stock.Contains(model)) continue;
        // Reset for each model, so that the line below reports that model's own best.
        topSpeed = kLowest;
        ForEachCombination(collection, *stock.Get(model), [&](const carPartsUpgrade& upgrade) {
            // `first` is shared by all models, so the comma is left out before the very first
            // record of the file and nowhere else.
            WriteRecord(out, upgrade, std::exchange(first, false));
            if (upgrade.topSpeed > topSpeed) {
                topSpeed = upgrade.topSpeed;
                car_Name = std::string(ToString(model));
            }
        });
        WriteToText("AllCarStockTopSpeed.txt", fmt::format(" Name : {} && Top Speed : {}", car_Name, ToString(topSpeed)));
    }
    topSpeed = kLowest;
    out.Write("]}");
    out.Commit();
}

void OpponentDataCreator::WriteToText(const std::string& fileName, const std::string& text) const {
    // Appending means that a second run adds its lines below those of the first.
    AppendToFile(folder / fileName, text + "\n");
}

}  // namespace zv
