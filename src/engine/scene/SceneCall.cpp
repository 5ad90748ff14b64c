/*
 * Reads text such as "PitBoard.Show(1);Timer.Stop" into a list of steps and runs them in order
 * with a payload. Each call is split and checked against the target's operations and their arity
 * while it is read, so a wrong name fails then rather than when the call is made. A call whose
 * text starts with @ is tied to one node at reading; another names a component type and searches
 * for it at every run.
 */
#include "engine/scene/Binder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"

namespace zv {
namespace {

using Step = std::function<void(const std::string&)>;

// "Target.Operation(arguments)", taken apart.
struct CallText {
    explicit CallText(const Value& value) : written(value.WithText(value.text)), origin(value.node) {
        const std::string& text = value.text;
        // The last dot before the bracket divides, so dots in the target or the arguments do no
        // harm: A.B.Open(0.5) gives target A.B, operation Open and argument 0.5.
        const std::size_t bracket = text.find('('), dot = text.rfind('.', bracket);
        if (dot == text.npos || (bracket != text.npos && !text.ends_with(')'))) {
            value.Fail("expected a call such as Type.Operation(1), not '" + text + "'");
        }
        target = text.substr(0, dot);
        operation = Trim(text.substr(dot + 1, bracket - dot - 1));
        if (bracket == text.npos) return;
        arguments = Split(text.substr(bracket + 1, text.size() - bracket - 2), ",");
        for (std::string& argument : *arguments) {
            if (argument.size() >= 2 && argument.starts_with('\'') && argument.ends_with('\'')) {
                argument = argument.substr(1, argument.size() - 2);
            }
        }
    }

    void Check(const Binder::ActionEntry* action) const {
        if (!action) written.Fail(fmt::format("{} has no operation '{}'", target, operation));
        // Without brackets the payload is the one value passed, so an operation may take none or
        // one.
        if (arguments ? arguments->size() != action->arity : action->arity > 1) {
            written.Fail(fmt::format("{} takes {} argument(s)", operation, action->arity));
        }
    }

    void Run(const Binder::ActionEntry& action, const std::string& payload) const {
        std::vector<Value> values;
        for (const std::string& text : arguments.value_or(std::vector{payload})) {
            values.push_back(written.WithText(text));
            values.back().node = origin.Get();
        }
        action.call(values);
    }

    Value written;
    Ref<Node> origin;
    std::string target, operation;
    std::optional<std::vector<std::string>> arguments;
};

Component* FindOn(const Node& node, const Registry::Type& type) {
    for (const auto& component : node.Components()) {
        if (type.matches(*component)) return component.get();
    }
    return nullptr;
}

Component* FindBelow(const Node& node, const Registry::Type& type) {
    Component* found = FindOn(node, type);
    for (int i = 0; !found && i < node.ChildCount(); ++i) found = FindBelow(node.Child(i), type);
    return found;
}

// On the node or its ancestors if possible, else in the smallest branch around it that has one.
Component* FindNearest(const Node& from, const Registry::Type& type) {
    // The first pass tests each node itself up to the top; the second searches whole subtrees,
    // from the smallest outwards.
    for (const auto search : {FindOn, FindBelow}) {
        for (const Node* at = &from; at; at = at->Above()) {
            if (Component* found = search(*at, type)) return found;
        }
    }
    return nullptr;
}

// The component is looked for at each call: it may be persistent, or lie outside the prefab that calls it.
Step CallOnType(const CallText& call) {
    const Registry::Type* type = Registry::FindType(call.target);
    if (!type) call.written.Fail("there is no component type '" + call.target + "'");
    // A throwaway component, made just to learn which operations the type offers.
    const std::unique_ptr<Component> sample = type->make();
    const std::string_view operation[] = {call.operation};
    call.Check(BindingsOf(*sample, Binder::Only(operation)).FindAction(call.operation));

    return [call, type](const std::string& payload) {
        Component* target = FindNearest(call.origin ? *call.origin : Scenes::Root(), *type);
        if (!target) throw std::runtime_error(fmt::format("there is no {} for '{}'", call.target, call.written.text));
        const std::string_view operation[] = {call.operation};
        call.Run(*BindingsOf(*target, Binder::Only(operation)).FindAction(call.operation), payload);
    };
}

Step CallOnNode(const CallText& call) {
    Node& node = call.written.WithText(call.target).FindNode();
    Ref<Object> owner = &node;
    const std::string_view operation[] = {call.operation};
    Binder bindings = Binder::Only(operation);
    // The loop runs on after a match, so the last component with the operation wins; the node
    // itself is asked if none has it.
    for (const auto& component : node.Components()) {
        if (Binder offered = BindingsOf(*component, Binder::Only(operation)); offered.FindAction(call.operation)) {
            owner = component.get();
            bindings = std::move(offered);
        }
    }
    if (owner == &node) node.Bind(bindings);
    const Binder::ActionEntry* action = bindings.FindAction(call.operation);
    call.Check(action);

    // The action is copied because bindings ends with this function, and owner is tested so that a
    // call on a destroyed target does nothing.
    return [call, owner, action = *action](const std::string& payload) {
        if (owner) call.Run(action, payload);
    };
}

}  // namespace

void SceneCall::operator()(const std::string& payload) const {
    // Runs a copy, so a step may change or destroy this call's own list.
    for (const Step& step : std::vector(steps)) step(payload);
}

void ReadValue(const Value& value, SceneCall& out) {
    for (const std::string& text : Split(value.text, ";")) {
        const CallText call(value.WithText(text));
        // Steps are added to those that out already holds.
        out.steps.push_back(text.starts_with('@') ? CallOnNode(call) : CallOnType(call));
    }
}

}  // namespace zv
