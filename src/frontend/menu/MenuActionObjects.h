// The objects of the menu scene that its single actions work: the profile's prompts, the claimed blueprints, the
// notices.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Label;
class Slider;
class TextInput;

struct MenuActionObjects {
    void Bind(Binder& bind);

    // A scene may leave any of these out.
    Ref<Animator> avatharAnim;  // The profile panel: "openAccDel", "restartOpen", "openNameChange", "closeNameChange".
    Ref<TextInput> nameChangeInput;
    std::vector<Ref<Node>> blueprintAcquriedPopup;  // One for each magazine.
    Ref<Animator> newArivalNotificationPopup;       // Trigger "open".
    Ref<Animator> launchTut;                        // Bool "Open".
    Ref<Label> levelReached;                        // On the level-up notice.
};

// The developer panel's controls, which the developers' program brings into the menu; the shipped game has none.
struct MenuDeveloperObjects {
    void Bind(Binder& bind);

    Ref<Node> TimeattackCheatButton;
    Ref<Slider> speedSlider, minTorqSlider, maxTorqSlider;
    Ref<Label> speedText, minTorqText, maxTorqText;
};

}  // namespace zv
