// Notices when a sprite enters or leaves the main camera's view, whether or not anything is being drawn.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class SpriteRenderer;

// Subscribe to `Changed`, or derive and override the two callbacks. Being disabled counts as leaving the view.
class VisibilityWatcher : public Component {
public:
    void Bind(Binder& bind) override;
    bool IsVisible() const { return visible; }

    Ref<SpriteRenderer> watched;  // By default the first on or below this node.
    Event<bool> Changed;

protected:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    void LateUpdate() final;
    void OnDisable() final;
    void SetVisible(bool value);

    bool visible = false;
};

}  // namespace zv
