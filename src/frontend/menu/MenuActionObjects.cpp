/*
 * Connects the members of two structs to scene objects through a Binder, under the quoted names.
 * The name is separate from the C++ member, so renaming one does not rename the other.
 */
#include "frontend/menu/MenuActionObjects.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace zv {

void MenuActionObjects::Bind(Binder& bind) {
    bind.Optional("avatharAnim", avatharAnim);
    bind.Optional("nameChangeInput", nameChangeInput);
    bind.Optional("blueprintAcquriedPopup", blueprintAcquriedPopup);
    bind.Optional("newArivalNotificationPopup", newArivalNotificationPopup);
    bind.Optional("launchTut", launchTut);
    bind.Optional("levelReached", levelReached);
}

// These controls are bound as fields rather than optionally, unlike the prompts above.
void MenuDeveloperObjects::Bind(Binder& bind) {
    bind.Field("TimeattackCheatButton", TimeattackCheatButton);
    bind.Field("speedSlider", speedSlider);
    bind.Field("minTorqSlider", minTorqSlider);
    bind.Field("maxTorqSlider", maxTorqSlider);
    bind.Field("speedText", speedText);
    bind.Field("minTorqText", minTorqText);
    bind.Field("maxTorqText", maxTorqText);
}

}  // namespace zv
