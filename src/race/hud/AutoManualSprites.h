// A lever that chooses the manual or the automatic gearbox: it moves first, and then presses the matching button.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Button;
class Image;
class Slider;

class AutoManualSprites : public Component {
public:
    void Bind(Binder& bind) override;

    void manualButtonClicked();
    void autoButtonClicked();
    void ManualGearChange();
    void AutoGearChange();

private:
    enum class Notch { Automatic = -1, Manual = 0, Rest = 1 };  // The slider's values.

    void OnEnable() override { MoveTo(Notch::Rest); }
    void OnDisable() override { MoveTo(Notch::Rest); }
    void MoveTo(Notch notch);

    SpritePtr lowerSprite, upperSprite;
    Ref<Slider> slider;
    Ref<Image> handleImage;
    Ref<Button> manualButton, autoButton;
};

}  // namespace zv
