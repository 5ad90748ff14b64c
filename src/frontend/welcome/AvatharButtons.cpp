/*
 * Shows which avatar is chosen by the colour of its frame. The pictures share
 * WelcomeScreen::selectedAvathar, and Set must run before a selection or a click sound, since both
 * go through the screen that it stores.
 */
#include "frontend/welcome/AvatharButtons.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "frontend/welcome/WelcomeScreen.h"

namespace zv {

void AvatharButtons::Bind(Binder& bind) {
    bind.Field("selfImage", selfImage);
    bind.Field("image", image);
    bind.Field("selectedColour", selectedColour);
    bind.Field("unselectedColour", unselectedColour);
    bind.Action("SelectSelf", this, &AvatharButtons::SelectSelf);
    bind.Action("ButtonClickSound", this, &AvatharButtons::ButtonClickSound);
}

void AvatharButtons::Set(WelcomeScreen& screen, SpritePtr picture) {
    welcomeScreen = &screen;
    image->SetSprite(std::move(picture));
    Deselect();
}

void AvatharButtons::SelectSelf() {
    // The old choice is cleared first, so picking the same picture again still ends in the
    // selected colour.
    if (welcomeScreen->selectedAvathar) welcomeScreen->selectedAvathar->Deselect();
    welcomeScreen->selectedAvathar = this;
    selfImage->SetColor(selectedColour);
}

void AvatharButtons::Deselect() {
    selfImage->SetColor(unselectedColour);
}

void AvatharButtons::ButtonClickSound() {
    welcomeScreen->ButtonClickSound();
}

}  // namespace zv
