#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"

namespace zv {

void RegisterEngineComponents() {
    Registry::Add<Animator>("Animator");
    Registry::Add<Timeline>("Timeline");

    Registry::Add<Collider>("Collider");
    Registry::Add<SmoothMotion>("SmoothMotion");

    Registry::Add<AudioSource>("AudioSource");
    Registry::Add<AudioListener>("AudioListener");
    Registry::Add<EngineSound>("EngineSound");
}

}  // namespace zv
