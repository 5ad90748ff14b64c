/*
 * Chooses a part's class at run time by comparing the kind with each listed class's kKind, and
 * prices parts through the economy's multiplier.
 */
#include "core/model/CustPart.h"

#include "core/model/GameEconomy.h"
#include "core/model/PartKinds.h"

namespace zv {
namespace {

template <class... Kinds>
PartPtr CreateAmong(CarParts kind) {
    PartPtr part;
    ((Kinds::kKind == kind ? void(part = std::make_shared<Kinds>()) : void()), ...);
    return part;
}

}  // namespace

PartPtr CustPart::Create(CarParts kind) {
    // A kind whose class is not listed here matches nothing and gives null.
    return CreateAmong<FrontBumber, FrontFender, Hood, Intake, Mirror, RearBumber, RearFender, Rims, Skirt, Spoiler,
                       Wheel, Brake, ECU, Engine, Exhaust, InterCooler, Nos, Pistons, Suspension, Turbo, CoolingSystem,
                       Camshaft, FuelSystem, FlameThrower>(kind);
}

int CustPart::Price() const {
    return GameEconomy::ApplyPriceMultiplier(price);
}

}  // namespace zv
