/*
 * Runs one state machine over clips. Binding only collects states, transitions and unresolved
 * names; Resolve then turns the names into indices and parameter pointers, and fails at the place
 * in the file where one is unknown. In play, TakeTransition picks the state and Advance moves its
 * clip, doing nothing until a state has been entered. Entering goes through Enter, which takes
 * back the old clip before the new one begins.
 */
#include "engine/animation/Layer.h"

namespace zv {
namespace {

using Kind = AnimatorParameter::Kind;

// Keeps the text with its place in the file, to be understood once all states and parameters are known.
void BindLater(Binder& bind, std::string_view name, Value& kept) {
    bind.Custom(name, [&kept](const Value& value) { kept = value.WithText(value.text); });
}

// Tries the kinds in the order given, so the first one listed wins when two parameters share a
// name.
AnimatorParameter* Require(AnimatorParameters& parameters, const Value& name, std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds) {
        if (AnimatorParameter* found = parameters.Find(Trim(name.text), kind)) return found;
    }
    name.Fail("the animator declares no fitting parameter '" + name.text + "'");
}

}  // namespace

// States and conditions keep the returned pointer, so `all` must not grow or move its elements
// once Resolve has run.
AnimatorParameter* AnimatorParameters::Find(std::string_view name, Kind kind) {
    const auto found = std::ranges::find_if(all, [&](const auto& p) { return p.kind == kind && p.name == name; });
    return found == all.end() ? nullptr : &*found;
}

void AnimatorLayer::State::Bind(Binder& bind) {
    clip.Bind(bind);
    bind.Field("name", name);
    bind.Field("speed", speed);
    BindLater(bind, "speedParam", speedName);
    BindLater(bind, "amountParam", amountName);
}

void AnimatorLayer::Transition::Bind(Binder& bind) {
    BindLater(bind, "from", fromNames);
    BindLater(bind, "to", toName);
    BindLater(bind, "when", when);
    bind.Custom("exit", [this](const Value& value) { ReadValue(value, exit.emplace()); });
}

void AnimatorLayer::Bind(Binder& bind) {
    bind.Custom("name", [](const Value&) {});  // Only for the reader of the file.
    bind.Custom("state", [this](const Value& value) { ReadValue(value, states.emplace_back()); });
    bind.Custom("transition", [this](const Value& value) {
        Transition& transition = transitions.emplace_back();
        ReadValue(value, transition);
        if (transition.fromNames.text.empty() || transition.toName.text.empty()) value.Fail("needs 'from' and 'to'");
    });
}

// Meant to run once, after everything is bound: conditions and source states are appended, so a
// second call would double them.
void AnimatorLayer::Resolve(AnimatorParameters& parameters) {
    for (State& state : states) {
        state.clip.NoteAuthoredValues();
        if (!state.speedName.text.empty()) state.speedParam = Require(parameters, state.speedName, {Kind::Float});
        if (!state.amountName.text.empty()) state.amountParam = Require(parameters, state.amountName, {Kind::Float});
    }
    for (Transition& transition : transitions) Resolve(transition, parameters);
}

void AnimatorLayer::Resolve(Transition& transition, AnimatorParameters& parameters) const {
    transition.to = IndexOf(transition.toName);
    bool onTrigger = false;
    for (const std::string& text : Split(transition.when.text, ",")) {
        transition.conditions.push_back(ReadCondition(transition.when.WithText(text), parameters));
        onTrigger |= transition.conditions.back().parameter->kind == Kind::Trigger;
    }

    if (transition.fromNames.text != "*") {
        for (const std::string& name : Split(transition.fromNames.text, "|")) {
            transition.from.push_back(IndexOf(transition.fromNames.WithText(name)));
        }
        return;
    }
    // A condition that stays true must not restart its own state in every frame.
    for (std::size_t state = 0; state < states.size(); ++state) {
        // With "*", a transition may re-enter its own target only if one of its conditions is a
        // trigger, which is used up when taken.
        if (onTrigger || state != transition.to) transition.from.push_back(state);
    }
}

AnimatorLayer::Condition AnimatorLayer::ReadCondition(const Value& written, AnimatorParameters& parameters) {
    constexpr std::string_view kTriggerMark = "trigger:";
    // Shortens "!=" so that each comparison is a single character: "count!=3" becomes "count!3",
    // with '!' as the sign and 3 as the operand.
    const std::string text = Replace(written.text, "!=", "!");
    const auto find = [&](std::string name, std::initializer_list<Kind> kinds) {
        return Require(parameters, written.WithText(std::move(name)), kinds);
    };
    // The prefix reaches a trigger that shares its name with a bool; a bare name would find the
    // bool first.
    if (text.starts_with(kTriggerMark)) return {find(text.substr(kTriggerMark.size()), {Kind::Trigger}), '=', 1};
    if (text.starts_with('!')) return {find(text.substr(1), {Kind::Bool}), '=', 0};

    const std::size_t sign = text.find_first_of("=!<>");
    if (sign == text.npos) return {find(text, {Kind::Bool, Kind::Trigger}), '=', 1};
    Condition condition{find(text.substr(0, sign), {Kind::Int, Kind::Float}), text[sign], 0};
    ReadValue(written.WithText(text.substr(sign + 1)), condition.operand);
    return condition;
}

bool AnimatorLayer::Condition::Holds() const {
    switch (comparison) {
        case '=': return parameter->value == operand;
        case '!': return parameter->value != operand;
        case '>': return parameter->value > operand;
        default: return parameter->value < operand;
    }
}

std::size_t AnimatorLayer::IndexOf(const Value& stateName) const {
    const auto found = std::ranges::find(states, stateName.text, &State::name);
    if (found == states.end()) stateName.Fail("there is no state '" + stateName.text + "'");
    return found - states.begin();
}

void AnimatorLayer::Reset() {
    // Interrupt has to run while `current` still names the old state. In a layer without states
    // `begun` stays false, so nothing is indexed.
    if (std::exchange(begun, false)) states[current].clip.Interrupt();
    current = 0;
}

void AnimatorLayer::TakeTransition() {
    if (states.empty()) return;
    // The first call enters state 0 and can leave it at once, provided that the exit time allows
    // it: progress is still 0, so an exit of 0.5 holds it back.
    if (!begun) Enter(current);
    // The first match in authored order wins, and one call takes at most one transition.
    const auto taken = std::ranges::find_if(transitions, [this](const Transition& transition) {
        return std::ranges::count(transition.from, current) > 0 && Progress() >= transition.exit.value_or(0) &&
               std::ranges::all_of(transition.conditions, &Condition::Holds);
    });
    if (taken == transitions.end()) return;

    for (const Condition& condition : taken->conditions) {
        // Only marks the trigger. Its value stays set here, so another condition tested after this
        // one still sees it.
        condition.parameter->consumed = condition.parameter->kind == Kind::Trigger;
    }
    // Must come before Enter: Begin of the next clip captures field values for its "*" keys, and
    // those should include what Skip writes.
    states[current].clip.Skip(states[taken->to].clip);
    Enter(taken->to);
}

void AnimatorLayer::Advance(float seconds) {
    if (!begun) return;
    State& state = states[current];
    // The factors multiply: 0.1 seconds at speed 2 with a parameter of 0.5 move the clip by 0.1. A
    // negative product holds it still, because the clip clamps its step at 0.
    state.clip.Advance(seconds * state.speed * (state.speedParam ? state.speedParam->value : 1),
                       state.amountParam ? state.amountParam->value : 1);
}

bool AnimatorLayer::Play(std::string_view stateName) {
    const auto found = std::ranges::find(states, stateName, &State::name);
    // Unlike a transition, this does not call Skip, so a clip that has not yet advanced is left
    // without writing its first values.
    if (found != states.end()) Enter(found - states.begin());
    return found != states.end();
}

void AnimatorLayer::Enter(std::size_t state) {
    // Relative tracks give their fields back here, before Begin below reads them as entry values.
    Reset();
    current = state;
    begun = true;
    states[current].clip.Begin();
}

}  // namespace zv
