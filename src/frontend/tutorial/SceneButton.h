// One named control of the scene, as the tutorial shows, enables and highlights it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Animator;
class EventsButton;

class SceneButton : public Object {
public:
    using Action = std::function<void(SceneButton&)>;

    // The control starts disabled. `clickAction` runs after its own click handlers, for as long as this lives.
    SceneButton(std::string name, Node& control, Action clickAction, Action frameAction);

    void SetActive(bool on);
    void ButtonIntractable(bool on);
    void EnableGlow();
    void DisableGlow();
    void FrameUpdate(float time);
    void SelfDestroy();  // Destroys the control and its glow.

    std::string buttonName;
    Ref<Node> buttonObj;
    Ref<EventsButton> btn;
    Ref<Animator> glowAnim;
    Action FrameUpdateAct;
    bool enableGlow = false;      // The current step highlights it.
    bool initialEnabled = false;  // Whether it is visible in a step that neither shows nor hides it.

private:
    void FollowWithGlow(bool on);
};

}  // namespace zv
