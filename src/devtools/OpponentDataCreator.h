// Writes every combination of a model's performance parts, with the top speed it gives, for designers who tune the
// opponents: "All_Data.json" and one line per model in "AllCarStockTopSpeed.txt", in the data folder.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "core/Dictionary2.h"
#include "core/model/Car.h"
#include "core/model/Collection.h"
#include "engine/scene/Component.h"

namespace zv {

class AtomicFileWriter;

class OpponentDataCreator : public Component {
public:
    // The kinds of a combination, the first changing fastest. The engine stays the stock one and its counter at 0.
    static constexpr std::array kKinds{CarParts::Intake,  CarParts::Brake,       CarParts::ECU,
                                       CarParts::Engine,  CarParts::Exhaust,     CarParts::InterCooler,
                                       CarParts::Pistons, CarParts::Suspension,  CarParts::Turbo};

    struct carPartsUpgrade {
        CarModel car_name{};
        std::array<int, kKinds.size()> indexNo{};  // Catalogue numbers; -1 for none.
        float topSpeed = 0;
    };

    void Bind(Binder&) override {}

    // Every model of `Collection::carTypeInArray` that `stock` has. The records stream into the file, which is replaced
    // only once complete; each line of the text file is appended as its model ends. Throws at the first failure.
    void CreateData(const Collection& collection, const Dictionary2<CarModel, CarPtr>& stock);
    // Calls `record` for each combination of one model, in order, on a copy of the stock car.
    static void ForEachCombination(const Collection& collection, const Car& stockCar,
                                   const std::function<void(const carPartsUpgrade&)>& record);

    float topSpeed = 0;
    std::string car_Name;
    std::filesystem::path folder;  // The data folder unless set.

private:
    void WriteToText(const std::string& fileName, const std::string& text) const;
};

}  // namespace zv
