// The stages and styles of parts.json: written once, and made into parts of their own for every model.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/Collection.h"

namespace zv {

class Json;

class PartDesigns {
public:
    // What a model's parts depend on.
    struct Model {
        CarModel type = CarModel::AMG_GT;
        std::string name;
        bool electric = false;
        bool tunable = true;  // Otherwise it only has the first part of each kind.
        float maxRpm = 0, horsePower = 0, priceFactor = 1;
        Color paint;
        int factoryRim = 0;
    };

    PartDesigns();

    void AddKindsTo(Collection& collection) const;  // Their icons, and which of them a car must have.
    void AddPartsTo(Collection::CarData& record, const Model& model) const;
    bool ComesFitted(CarParts kind) const { return KindOf(kind).fitted; }  // A new car has the first of the kind.

private:
    struct Kind {
        Picture icon;
        bool required = false, fitted = true;
        PartList petrol, electric;
    };

    static Kind ReadKind(CarParts part, const Json& source, const Json& sharedLists);
    const Kind& KindOf(CarParts kind) const { return kinds[static_cast<std::size_t>(kind)]; }

    std::array<Kind, kCarPartsCount> kinds;
};

}  // namespace zv
