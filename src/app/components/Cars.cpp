#include "app/Components.h"
#include "engine/scene/Registry.h"

namespace zv {

void RegisterCarComponents() {}

}  // namespace zv
