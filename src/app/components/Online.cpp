#include "app/Components.h"
#include "engine/scene/Registry.h"

namespace zv {

void RegisterOnlineComponents() {}

}  // namespace zv
