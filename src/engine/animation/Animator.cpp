/*
 * Plays state machines whose transitions are steered by named parameters. Bind reads the
 * parameters and layers from the scene, OnBuilt connects the two, and OnEnable enters the animator
 * in AnimationSystem, which calls Advance once a frame. The setters just store a number; layers
 * act on it at the next Advance, whereas Play goes to the layers at once.
 */
#include "engine/animation/Animator.h"

#include <deque>
#include <set>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Layer.h"
#include "engine/time/Time.h"

namespace zv {

using Kind = AnimatorParameter::Kind;

struct Animator::Machine {
    // "open level=2": names, each with an optional first value.
    void Declare(const Value& list, Kind kind) {
        for (const Value& entry : list.Items()) {
            const std::size_t sign = entry.text.find('=');
            AnimatorParameter parameter{entry.text.substr(0, sign), kind};
            // For "open" there is no sign, so the whole text is the name and the default value
            // stays. For "level=2" the name is "level" and 2 becomes both the starting value and
            // the one restored on reset.
            if (sign != entry.text.npos) ReadValue(entry.WithText(entry.text.substr(sign + 1)), parameter.initial);
            parameter.value = parameter.initial;
            parameters.all.push_back(std::move(parameter));
        }
    }

    // A parameter asked for under the wrong kind counts as missing. Each missing name is logged
    // once per animator, since game code may ask every frame.
    float& At(const std::string& name, Kind kind, const Animator& owner) {
        if (AnimatorParameter* parameter = parameters.Find(name, kind)) return parameter->value;
        if (missed.insert(name).second) Log::Warn("The animator of '{}' has no parameter '{}'", owner.GetNode().PathName(), name);
        // Writes to a missing parameter land in this spare field. It is zeroed on each call, or a
        // read would return what an earlier SetFloat left there.
        return ignored = 0;
    }

    AnimatorParameters parameters;
    // Starts with the layer that the animator's own fields describe. Appending to a deque leaves
    // references to existing layers valid, which matters because Bind hands the first one to the
    // binder before further layers are added.
    std::deque<AnimatorLayer> layers{1};
    bool realClock = false;
    std::set<std::string> missed;
    float ignored = 0;
};

Animator::Animator() : machine(std::make_unique<Machine>()) {}

// Defined here because destroying the machine needs its complete type.
Animator::~Animator() = default;

void Animator::Bind(Binder& bind) {
    static constexpr std::pair<std::string_view, Kind> kLists[] = {
        {"bools", Kind::Bool}, {"triggers", Kind::Trigger}, {"ints", Kind::Int}, {"floats", Kind::Float}};
    for (const auto& list : kLists) {
        bind.Custom(list.first, [this, kind = list.second](const Value& value) { machine->Declare(value, kind); });
    }
    machine->layers.front().Bind(bind);
    bind.Custom("layer", [this](const Value& value) { ReadValue(value, machine->layers.emplace_back()); });
    bind.Enum("clock", machine->realClock, {"game", "real"});
    bind.Field("speed", speed);

    bind.Action("SetTrigger", this, &Animator::SetTrigger);
    bind.Action("ResetTrigger", this, &Animator::ResetTrigger);
    bind.Action("SetBool", this, &Animator::SetBool);
    bind.Action("SetInteger", this, &Animator::SetInteger);
    bind.Action("SetFloat", this, &Animator::SetFloat);
    bind.Action("Play", this, &Animator::Play);
}

void Animator::SetTrigger(const std::string& name) {
    machine->At(name, Kind::Trigger, *this) = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    machine->At(name, Kind::Trigger, *this) = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    machine->At(name, Kind::Bool, *this) = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    // All kinds share float storage, so whole numbers are exact only up to 16777216; 16777217
    // reads back as 16777216.
    machine->At(name, Kind::Int, *this) = float(value);
}

void Animator::SetFloat(const std::string& name, float value) {
    machine->At(name, Kind::Float, *this) = value;
}

bool Animator::IsTriggered(const std::string& name) const {
    return machine->At(name, Kind::Trigger, *this) != 0;
}

bool Animator::GetBool(const std::string& name) const {
    return machine->At(name, Kind::Bool, *this) != 0;
}

int Animator::GetInteger(const std::string& name) const {
    return TruncToInt(machine->At(name, Kind::Int, *this));
}

float Animator::GetFloat(const std::string& name) const {
    return machine->At(name, Kind::Float, *this);
}

void Animator::Play(const std::string& state) {
    // The search stops at the first layer that accepts the state, so a name used in two layers
    // plays in the earlier one alone.
    if (std::ranges::none_of(machine->layers, [&](AnimatorLayer& layer) { return layer.Play(state); })) {
        throw std::invalid_argument(fmt::format("the animator of '{}' has no state '{}'", GetNode().PathName(), state));
    }
}

bool Animator::IsInState(std::string_view state) const {
    return std::ranges::any_of(machine->layers, [&](const AnimatorLayer& layer) { return layer.IsInState(state); });
}

float Animator::NormalizedTime() const {
    return machine->layers.front().Progress();
}

void Animator::OnBuilt() {
    // Layers receive the parameters only after Bind has collected them, so Advance must not run
    // before this.
    for (AnimatorLayer& layer : machine->layers) layer.Resolve(machine->parameters);
}

void Animator::OnEnable() {
    Runtime::Get<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    Runtime::Get<AnimationSystem>().Remove(*this);
    // Switching off just this component keeps its states and values for the next enable. Once the
    // node itself is inactive, everything starts over: a "level=2" that was set to 5 returns to 2.
    if (GetNode().ActiveInHierarchy()) return;
    for (AnimatorLayer& layer : machine->layers) layer.Reset();
    for (AnimatorParameter& parameter : machine->parameters.all) parameter.value = parameter.initial;
}

void Animator::Advance() {
    if (!IsActiveAndEnabled()) return;  // An earlier animator switched it off in this frame.
    // Every layer sees a trigger before it is used up.
    for (AnimatorLayer& layer : machine->layers) layer.TakeTransition();
    for (AnimatorParameter& parameter : machine->parameters.all) {
        // A trigger that no transition used keeps its 1 and can still fire in a later frame.
        // Clearing the mark as well lets the next SetTrigger last until it is used in turn.
        if (std::exchange(parameter.consumed, false)) parameter.value = 0;
    }
    // Speed scales either clock: at speed 2, a frame of 0.02 seconds advances the layers by 0.04.
    const float seconds = speed * (machine->realClock ? Time::RealDelta() : Time::Delta());
    for (AnimatorLayer& layer : machine->layers) layer.Advance(seconds);
}

}  // namespace zv
