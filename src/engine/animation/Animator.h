// A state machine, authored in data, whose states animate the fields of nodes and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace zv {

// Deactivating the node resets states and parameters; disabling only the component freezes it. A parameter that the
// data does not declare is ignored with a warning.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    void Bind(Binder& bind) override;

    // A trigger stays set until a transition consumes it. A trigger and a bool may share a name.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool IsTriggered(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    void Play(const std::string& state);  // From its start; throws when there is no such state.
    bool IsInState(std::string_view state) const;
    float NormalizedTime() const;  // Of the current state: 1 at its end.

    float speed = 1;

protected:
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    void Advance();

    struct Machine;
    std::unique_ptr<Machine> machine;
};

}  // namespace zv
