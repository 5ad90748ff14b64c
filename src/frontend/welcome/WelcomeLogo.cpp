/*
 * Shows the logo at start with its animator switched off, and switches the animator on when the
 * bound action fires.
 */
#include "frontend/welcome/WelcomeLogo.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace zv {

void WelcomeLogo::Bind(Binder& bind) {
    bind.Field("logo", logo);
    bind.Action("LogoComplete", this, &WelcomeLogo::LogoComplete);
}

void WelcomeLogo::Start() {
    logo->SetEnabled(false);
    logo->GetNode().SetActive(true);
}

void WelcomeLogo::LogoComplete() {
    logo->SetEnabled(true);
}

}  // namespace zv
