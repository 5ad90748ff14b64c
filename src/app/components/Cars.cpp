/*
 * Binds the car components to the names that scene files use, so renaming a class means keeping
 * its string here or changing the scenes that use it.
 */
#include "app/Components.h"
#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "cars/CarSignals.h"
#include "cars/CarSoundManager.h"
#include "cars/SirenLightAnimator.h"
#include "cars/VisibleToCamera.h"
#include "engine/scene/Registry.h"

namespace zv {

void RegisterCarComponents() {
    Registry::Add<CarController>("CarController");
    Registry::Add<CarManagement>("CarManagement");
    Registry::Add<CarSignals>("CarSignals");
    Registry::Add<CarSoundManager>("CarSoundManager");
    Registry::Add<SirenLightAnimator>("SirenLightAnimator");
    Registry::Add<VisibleToCamera>("VisibleToCamera");
}

}  // namespace zv
