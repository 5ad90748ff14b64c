#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "garage/CarStatusBars.h"

namespace zv {

void RegisterGarageComponents() {
    Registry::Add<CarStatusBars>("CarStatusBars");
}

}  // namespace zv
