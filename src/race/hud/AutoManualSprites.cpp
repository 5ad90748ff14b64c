/*
 * A click on the lever moves it at once and books a delayed call, which presses the real button of
 * the chosen gearbox. Enabling and disabling both put the lever back at rest.
 */
#include "race/hud/AutoManualSprites.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace zv {
namespace {

// The wait between the lever's move and the button's press, so that the move is seen before the
// press takes effect.
constexpr float kThrowSeconds = 0.3f;

}  // namespace

void AutoManualSprites::Bind(Binder& bind) {
    bind.Field("lowerSprite", lowerSprite);
    bind.Field("upperSprite", upperSprite);
    bind.Field("slider", slider);
    bind.Field("handleImage", handleImage);
    bind.Field("manualButton", manualButton);
    bind.Field("autoButton", autoButton);
    bind.Action("manualButtonClicked", this, &AutoManualSprites::manualButtonClicked);
    bind.Action("autoButtonClicked", this, &AutoManualSprites::autoButtonClicked);
}

void AutoManualSprites::manualButtonClicked() {
    MoveTo(Notch::Manual);
    Invoke("ManualGearChange", kThrowSeconds, [this] { ManualGearChange(); });
}

void AutoManualSprites::autoButtonClicked() {
    MoveTo(Notch::Automatic);
    Invoke("AutoGearChange", kThrowSeconds, [this] { AutoGearChange(); });
}

void AutoManualSprites::ManualGearChange() {
    manualButton->Click();
}

void AutoManualSprites::AutoGearChange() {
    autoButton->Click();
}

void AutoManualSprites::MoveTo(Notch notch) {
    if (!slider || !handleImage) return;  // They may go first when the scene ends.
    slider->SetValue(static_cast<float>(notch));
    // Rest shares the upper sprite with Manual; just Automatic shows the lower one.
    handleImage->SetSprite(notch == Notch::Automatic ? lowerSprite : upperSprite);
}

}  // namespace zv
