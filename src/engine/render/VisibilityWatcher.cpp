/*
 * Tests the watched sprite's bounds against the main camera's view in LateUpdate and reports only
 * changes, as SetVisible drops a repeated value.
 */
#include "engine/render/VisibilityWatcher.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

namespace zv {

void VisibilityWatcher::Bind(Binder& bind) {
    bind.Optional("watched", watched);
    bind.Signal("changed", Changed);
}

void VisibilityWatcher::LateUpdate() {
    if (!watched) watched = GetNode().GetInChildren<SpriteRenderer>();
    const Ref<Camera> camera = Camera::Main();
    SetVisible(camera && watched && watched->IsActiveAndEnabled() && watched->sprite &&
               watched->Bounds().Overlaps(camera->View()));
}

void VisibilityWatcher::OnDisable() {
    SetVisible(false);
}

void VisibilityWatcher::SetVisible(bool value) {
    if (value == visible) return;
    // Set before the callbacks, so IsVisible already gives the new value inside them and in
    // handlers of `Changed`.
    visible = value;
    value ? OnBecameVisible() : OnBecameInvisible();
    Changed(value);
}

}  // namespace zv
