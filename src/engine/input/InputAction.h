// A named control, such as "Brake", and the maps that group such controls.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace zv {

class InputAction;

enum class InputPhase { Started, Performed, Canceled };

struct InputContext {
    bool Started() const { return phase == InputPhase::Started; }
    bool Canceled() const { return phase == InputPhase::Canceled; }

    InputPhase phase = InputPhase::Started;
    const InputAction* action = nullptr;
};

// What an action listens to: "<Keyboard>/w", "<Touchscreen>/touch2/position", "<Touchscreen>/primaryTouch/press".
struct InputBinding {
    enum class Control { Key, Press, Position, Delta };

    static InputBinding Parse(const std::string& path);  // Throws for any other form.
    std::string_view Device() const { return control == Control::Key ? "Keyboard" : "Touchscreen"; }
    bool operator==(const InputBinding&) const = default;

    std::string path;
    Control control = Control::Key;
    std::string key;  // As in `InputEvent`.
    int slot = 0;     // Of a touch.
};

class InputAction {
public:
    InputAction(std::string actionName, InputBinding boundTo);

    bool IsPressed() const { return pressed; }
    Vec2 ReadValue() const;  // A position or a movement in pixels; zero while its map is disabled.

    const std::string name, id;
    const InputBinding binding;

    // A button starts and is performed when pressed, and is cancelled when released. A moving touch is performed.
    Event<const InputContext&> started, performed, canceled;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    void SetPressed(bool down);

    bool enabled = false, pressed = false;
};

// Hears every phase of every action of a map.
class InputActionReceiver : public Object {
public:
    virtual void OnAction(const InputContext& context) = 0;
};

class InputActionMap {
public:
    explicit InputActionMap(std::string mapName) : name(std::move(mapName)) {}

    InputAction& operator[](std::string_view actionName);  // Throws when there is none.
    InputAction* Find(std::string_view nameOrId);

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }  // Cancels what is held.
    bool Enabled() const { return enabled; }

    // A null receiver is ignored, as is one that is added twice or removed without having been added.
    void AddCallbacks(InputActionReceiver* receiver);
    void RemoveCallbacks(InputActionReceiver* receiver);
    void SetCallbacks(InputActionReceiver* receiver);  // In place of all others.

    const std::string name;
    std::deque<InputAction> actions;

private:
    void SetEnabled(bool value);

    std::vector<Ref<InputActionReceiver>> receivers;
    bool enabled = false;
};

// The base of a typed view of one map.
struct InputActionMapView {
    InputActionMap& Get() const { return map; }
    void Enable() const { map.Enable(); }
    void Disable() const { map.Disable(); }
    bool Enabled() const { return map.Enabled(); }

    InputActionMap& map;
};

}  // namespace zv
