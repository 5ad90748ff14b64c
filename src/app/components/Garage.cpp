#include "app/Components.h"
#include "engine/scene/Registry.h"

namespace zv {

void RegisterGarageComponents() {}

}  // namespace zv
