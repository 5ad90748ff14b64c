#include "app/Components.h"
#include "cars/CarSoundManager.h"
#include "engine/scene/Registry.h"

namespace zv {

void RegisterCarComponents() {
    Registry::Add<CarSoundManager>("CarSoundManager");
}

}  // namespace zv
