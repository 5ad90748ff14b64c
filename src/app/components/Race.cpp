#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "race/ParallaxScrolling.h"
#include "race/effects/AnimatorDisable.h"
#include "race/effects/FastMovingParticle.h"
#include "race/effects/TempWheelRotation.h"

namespace zv {

void RegisterRaceComponents() {
    Registry::Add<ParallaxScrolling>("ParallaxScrolling");
    Registry::Add<AnimatorDisable>("AnimatorDisable");
    Registry::Add<FastMovingParticle>("FastMovingParticle");
    Registry::Add<TempWheelRotation>("TempWheelRotation");
}

}  // namespace zv
