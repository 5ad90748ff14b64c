/*
 * Ties each engine component class to the name that scene files use for it.
 * RegisterEngineComponents is the way in and runs RegisterAll a single time, however many engines
 * the process creates; the Runtime constructor calls it before any system exists.
 */
#include "engine/Components.h"

#include <mutex>

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VisibilityWatcher.h"
#include "engine/scene/Registry.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/Ui.h"

namespace zv {

namespace {

void RegisterAll() {
    Ui::RegisterComponents();

    Registry::Add<Animator>("Animator");
    Registry::Add<Timeline>("Timeline");

    Registry::Add<Camera>("Camera");
    Registry::Add<ParticleSystem>("ParticleSystem");
    Registry::Add<SpriteRenderer>("SpriteRenderer");
    Registry::Add<TextRenderer>("TextRenderer");
    Registry::Add<TrailRenderer>("TrailRenderer");
    Registry::Add<VisibilityWatcher>("VisibilityWatcher");
    // A kind refers to its components by the strings registered just above, so renaming a
    // component means changing both places.
    Registry::AddKind("camera", {"Camera"});
    Registry::AddKind("particles", {"ParticleSystem"});
    Registry::AddKind("sprite", {"SpriteRenderer"});
    Registry::AddKind("text", {"TextRenderer"});
    Registry::AddKind("trail", {"TrailRenderer"});

    Registry::Add<PlayerInput>("PlayerInput");
    Registry::Add<OnScreenButton>("OnScreenButton");

    Registry::Add<Collider>("Collider");
    Registry::Add<SmoothMotion>("SmoothMotion");

    Registry::Add<AudioSource>("AudioSource");
    Registry::Add<AudioListener>("AudioListener");
    Registry::Add<EngineSound>("EngineSound");
}

}  // namespace

// Once for the process: a scene read ahead on another thread looks names up meanwhile.
void RegisterEngineComponents() {
    static std::once_flag once;
    // Callers that arrive during the first run wait until it has finished, so none goes on with a
    // half-filled registry. If RegisterAll throws, the next call tries again.
    std::call_once(once, RegisterAll);
}

}  // namespace zv
