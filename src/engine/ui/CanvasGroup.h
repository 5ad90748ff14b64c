// Fades, disables or lets touches through a whole branch of the UI.
#pragma once

#include "engine/ui/Widget.h"

namespace zv {

class CanvasGroup : public Widget {
public:
    void Bind(Binder& bind) override;

    float Alpha() const;  // The same number as the rectangle's `alpha`.
    void SetAlpha(float alpha);

    bool interactable = true;   // False disables every control below.
    bool blocksTouches = true;  // False lets touches pass through everything below.
};

}  // namespace zv
