// One picture of the welcome scene's avatar choice.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Image;
class WelcomeScreen;

class AvatharButtons : public Component {
public:
    void Bind(Binder& bind) override;

    void Set(WelcomeScreen& screen, SpritePtr picture);
    void SelectSelf();
    void Deselect();
    void ButtonClickSound();

private:
    Ref<WelcomeScreen> welcomeScreen;
    Ref<Image> selfImage, image;  // The frame, whose colour shows the selection, and the picture.
    Color selectedColour, unselectedColour;
};

}  // namespace zv
