#include "app/Components.h"
#include "engine/scene/Registry.h"

namespace zv {

void RegisterFrontEndComponents() {}

}  // namespace zv
