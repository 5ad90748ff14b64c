// What all things that a player operates share: they can be disabled, and they answer with a sound.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace zv {

class Control : public Widget {
public:
    void Bind(Binder& bind) override;

    bool Interactable() const { return interactable; }  // Its own setting.
    void SetInteractable(bool value) { interactable = value; }
    bool IsUsable() const override;  // Active, enabled and interactable, and so are the groups above it.
    float Dimming() const override { return interactable ? 1 : disabledAlpha; }

    bool TakesPresses() const override { return true; }
    virtual const char* KindName() const = 0;

    std::string sound;  // The name that `Ui::SoundRequested` carries; empty is silent.

protected:
    void PlaySound() const;

private:
    bool interactable = true;
    float disabledAlpha = 0.4f;
};

}  // namespace zv
