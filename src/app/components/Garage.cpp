#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "garage/dealership/DealerShip.h"
#include "garage/CarStatusBars.h"
#include "garage/EngineRepairManager.h"
#include "garage/Garage.h"
#include "garage/GearRatioScript.h"
#include "garage/Parkinglot.h"

namespace zv {

void RegisterGarageComponents() {
    Registry::Add<DealerShip>("DealerShip");
    Registry::Add<CarStatusBars>("CarStatusBars");
    Registry::Add<EngineRepairManager>("EngineRepairManager");
    Registry::Add<Garage>("Garage");
    Registry::Add<GearRatioScript>("GearRatioScript");
    Registry::Add<GearRatioTextScript>("GearRatioTextScript");
    Registry::Add<GearRatioTextScript1>("GearRatioTextScript1");
    Registry::Add<Parkinglot>("Parkinglot");
}

}  // namespace zv
