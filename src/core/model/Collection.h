// A part catalogue with one record per car model: everything on sale, or the parts that the player owns.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary2.h"
#include "core/model/Body.h"
#include "core/model/CustPart.h"
#include "engine/scene/Prefab.h"

namespace zv {

class Decal;
struct CarLayout;

// A copy has records and lists of its own, which hold the same part objects.
class Collection {
public:
    using CarType = CarModel;

    class CarData {
    public:
        // The list of one kind, stock first; empty for a kind without a list.
        const PartList& GetAllOfType(CarParts kind) const;
        PartPtr PartAt(CarParts kind, int index) const;  // None outside the list.
        PartList GetAllCustParts() const;
        void Addpart(PartPtr part);  // Appends without renumbering or looking for duplicates.

        // Gives every part its list position as its number.
        void UpdateParts();
        static void SetPartnum(const PartList& parts);

        // Where the car view places this model's layers; read from the baked art on first use.
        const CarLayout& Positions() const;

        std::string name;
        CarType Type = CarType::AMG_GT;
        std::shared_ptr<Body> body;
        std::vector<PrefabPtr> HUDs;
        std::vector<std::shared_ptr<Decal>> decals;

    private:
        std::array<PartList, kCarPartsCount> lists;  // By kind.
    };

    // Parts are compared by identity. A model without a record reads the first record.
    bool DoHave(CarType model, const PartPtr& part) const;
    void AddCarPart(CarType model, PartPtr part);
    CarType FindCarType(const PartPtr& part) const;  // The first model when no record holds it.
    bool IsMustPart(CarParts kind) const;

    Dictionary2<CarType, CarData> carData2;
    Dictionary2<CarParts, Picture> carCustmizaionSpritePicks;  // The icon of each kind.
    std::vector<CarParts> mustCarParts;                        // Kinds that cannot be taken off a car.

    // Fixed lists of models: all of them, the dealership's tabs, and the customers' cars of each delivery tier.
    static const std::vector<CarType> carTypeInArray;
    static const std::vector<CarType> Exotic, Muscle, Tuner;
    static const std::vector<CarType> rookieCars, VeteranCars, semiProCars, proCars, masterCars, championCars,
        legendCars;
};

}  // namespace zv
