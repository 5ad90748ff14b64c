#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "garage/dealership/DealerShip.h"
#include "garage/CarStatusBars.h"

namespace zv {

void RegisterGarageComponents() {
    Registry::Add<DealerShip>("DealerShip");
    Registry::Add<CarStatusBars>("CarStatusBars");
}

}  // namespace zv
