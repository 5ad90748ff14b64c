/*
 * Builds maps of actions from JSON and passes keys and touches on to the actions bound to them.
 * The constructor registers the asset with InputActionSystem, which then calls PressKey and
 * HandleTouch as input arrives. Both go through Listening, which leaves out disabled actions and
 * those that `bindingMask` or `devices` exclude. Maps start disabled, so nothing is heard before
 * they are enabled.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/base/Json.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionSystem.h"
#include "engine/storage/Files.h"

namespace zv {

using Control = InputBinding::Control;

namespace {

InputBinding ReadOne(const Json& path) {
    // Parse knows only the text, so its error is passed on through the JSON value that holds the
    // path.
    try {
        return InputBinding::Parse(path.String());
    } catch (const std::invalid_argument& error) {
        path.Fail(error.what());
    }
}

// An action works one control: a list of paths must name the same one, such as the mouse and the primary touch.
InputBinding ReadBinding(const Json& paths) {
    if (!paths.IsArray()) return ReadOne(paths);
    if (paths.Size() == 0) paths.Fail("an action needs a control");
    const InputBinding first = ReadOne(paths[0]);
    for (const Json& path : paths) {
        const InputBinding other = ReadOne(path);
        // The path is left out of the comparison: "<Mouse>/press" and
        // "<Touchscreen>/primaryTouch/press" are both Press on slot 0. The binding returned keeps
        // only the first path.
        if (other.control != first.control || other.slot != first.slot || other.key != first.key) {
            path.Fail("names another control than '" + first.path + "'");
        }
    }
    return first;
}

}  // namespace

const Json& InputActionAsset::DefaultDescription() {
    // Loaded on the first call, then shared by the assets built without a description of their
    // own.
    static const Json description = Json::LoadAsset(AssetPath("data/input-actions.json"));
    return description;
}

InputActionAsset::InputActionAsset(const Json& description) {
    const Json& described = description["maps"];
    for (const std::string& mapName : described.Keys()) {
        // A map may be given as the name of another, whose layout it repeats.
        const Json& entry = described[mapName];
        // Only one step is followed. The map still gets actions of its own, with their own ids and
        // pressed state.
        const Json& bindings = entry.IsString() ? described[entry.String()] : entry;
        // Maps and actions both sit in deques, so this reference, and the pointers that Actions
        // gives out, outlast further additions at the end.
        InputActionMap& map = maps.emplace_back(mapName);
        for (const std::string& action : bindings.Keys()) {
            map.actions.emplace_back(action, ReadBinding(bindings[action]));
        }
    }
    // Comes last, so a description that fails to parse never leaves a half-built asset registered.
    Runtime::Get<InputActionSystem>().Add(*this);
}

void InputActionAsset::Enable() {
    for (InputActionMap& map : maps) map.Enable();
}

void InputActionAsset::Disable() {
    for (InputActionMap& map : maps) map.Disable();
}

InputActionMap& InputActionAsset::FindMap(std::string_view mapName) {
    const auto found = std::ranges::find(maps, mapName, &InputActionMap::name);
    if (found == maps.end()) throw std::out_of_range("there is no input map '" + std::string(mapName) + "'");
    return *found;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
    for (InputActionMap& map : maps) {
        // Maps are searched in order, so a name used in two of them finds the first; an id tells
        // such actions apart.
        if (InputAction* action = map.Find(nameOrId)) return action;
    }
    if (throwIfNotFound) throw std::out_of_range("there is no input action '" + std::string(nameOrId) + "'");
    return nullptr;
}

InputAction* InputActionAsset::FindBinding(const InputBinding& binding) {
    const std::vector<InputAction*> all = Actions();
    // Equality includes the path, and disabled actions are found as well.
    const auto found = std::ranges::find(all, binding, &InputAction::binding);
    return found == all.end() ? nullptr : *found;
}

std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> all;
    for (InputActionMap& map : maps) {
        for (InputAction& action : map.actions) all.push_back(&action);
    }
    return all;
}

std::vector<InputAction*> InputActionAsset::Listening(Control control) {
    std::vector<InputAction*> listening = Actions();
    std::erase_if(listening, [&](const InputAction* action) {
        const InputBinding& binding = action->binding;
        // Device gives only "Keyboard" or "Touchscreen", so a mouse binding counts as the latter.
        // An empty `devices` list silences every action, while an unset one excludes none.
        return !action->enabled || binding.control != control || (bindingMask && binding != *bindingMask) ||
               (devices && std::find(devices->begin(), devices->end(), binding.Device()) == devices->end());
    });
    return listening;
}

void InputActionAsset::PressKey(std::string_view key, bool down) {
    for (InputAction* action : Listening(Control::Key)) {
        if (action->binding.key == key) action->SetPressed(down);
    }
}

void InputActionAsset::HandleTouch(const InputEvent& event) {
    const bool moved = event.kind == InputEvent::Kind::TouchMove;
    for (const Control control : {Control::Position, Control::Delta, Control::Press}) {
        // A move goes to the Position actions, then to the Delta ones, and skips Press; a down, up
        // or cancel goes to Press alone.
        if (moved == (control == Control::Press)) continue;
        for (InputAction* action : Listening(control)) {
            // InputState has already replaced the platform's finger id with the slot number.
            if (action->binding.slot != event.finger) continue;
            if (moved) {
                action->performed({InputPhase::Performed, action});
            } else {
                action->SetPressed(event.kind == InputEvent::Kind::TouchDown);
            }
        }
    }
}

}  // namespace zv
