// An animator's parameters, and one set of states with the transitions between them. For the engine only.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace zv {

struct AnimatorParameter {
    enum class Kind { Bool, Trigger, Int, Float };

    std::string name;
    Kind kind;
    float initial = 0, value = 0;
    bool consumed = false;  // A trigger that a transition used in this frame.
};

struct AnimatorParameters {
    AnimatorParameter* Find(std::string_view name, AnimatorParameter::Kind kind);

    std::vector<AnimatorParameter> all;  // Fixed once the file is read.
};

class AnimatorLayer {
public:
    void Bind(Binder& bind);  // <state> and <transition>.
    void Resolve(AnimatorParameters& parameters);

    void Reset();
    void TakeTransition();
    void Advance(float seconds);
    bool Play(std::string_view stateName);  // False when it has no such state.

    bool IsInState(std::string_view name) const { return !states.empty() && states[current].name == name; }
    float Progress() const { return begun ? states[current].clip.Progress() : 0; }

private:
    struct State {
        void Bind(Binder& bind);

        std::string name;
        Clip clip;
        float speed = 1;
        Value speedName, amountName;
        const AnimatorParameter *speedParam = nullptr, *amountParam = nullptr;
    };
    struct Condition {
        bool Holds() const;

        AnimatorParameter* parameter;
        char comparison;  // One of = ! > <
        float operand;
    };
    struct Transition {
        void Bind(Binder& bind);

        Value fromNames, toName, when;
        std::optional<float> exit;
        std::vector<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;
    };

    static Condition ReadCondition(const Value& written, AnimatorParameters& parameters);
    std::size_t IndexOf(const Value& stateName) const;
    void Resolve(Transition& transition, AnimatorParameters& parameters) const;
    void Enter(std::size_t state);

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::size_t current = 0;
    bool begun = false;
};

}  // namespace zv
