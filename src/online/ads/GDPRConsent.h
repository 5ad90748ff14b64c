// The pop-up that asks about ads, and notes the player's answer in the saved game.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Animator;

class GDPRConsent : public Component {
public:
    void Bind(Binder& bind) override;

    void Open();
    void Close();
    void AnimatorDisable();

    void Accept() { Answer(true); }
    void Cancel() { Answer(false); }
    void Privacypolicy();

private:
    void Answer(bool accepted);

    Ref<Animator> animator;
};

}  // namespace zv
