// One toast. It closes after its real seconds, even while the game is paused.
#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Image;
class Label;

class PlayerLogComponent : public Component {
public:
    void Bind(Binder& bind) override;

    void SetData(SpritePtr sprite, const std::string& message, float seconds);
    void SetData(const std::string& message, float seconds);
    void Close();
    void DestroyThisObj();  // Ends the closing animation.

private:
    void Update() override;

    Ref<Animator> comAnimator;
    Ref<Image> icon;
    Ref<Label> errorText;
    float widestText = 0;         // The toast hugs a shorter message, and wraps a longer one.
    float duration = 0;           // The real time at which it closes.
    bool functionCalled = false;  // It is counting down.
};

}  // namespace zv
