// A behaviour attached to a node.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Task.h"

namespace zv {

class Binder;
class Collider;
class Drawable;
class Node;
class Prefab;
using PrefabPtr = std::shared_ptr<const Prefab>;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Lists the fields and operations that scene files may name. It is called often and must do nothing else.
    virtual void Bind(Binder&) {}
    // Itself if it puts something on screen: the drawing asks this of every component in every frame.
    virtual Drawable* AsDrawable() { return nullptr; }

    Node& GetNode() const { return *node; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }
    void DestroyComponent();  // At the end of the frame; the node stays.

    // Runs the task to its first wait. It ends when the node is deactivated or destroyed.
    TaskHandle StartTask(Task task);
    // Stops the task that `slot` names, then starts this one in its place.
    void RestartTask(TaskHandle& slot, Task task);
    void StopAllTasks();

    // Calls back after game seconds, never inside the caller. Calls stack and go on while the node is inactive.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float firstAfter, float interval, std::function<void()> call);
    void CancelInvoke(const std::string& name = "");  // Without a name, all of this component's.
    bool IsInvoking(const std::string& name) const;

    // Lower starts earlier within a frame, after the persistent nodes' components. Scene files set `startOrder`.
    int startOrder = 0;

protected:
    virtual void OnBuilt() {}   // Once every field of its file is set, active or not; the place for load-time checks.
    virtual void Awake() {}     // Once, when the node is first active, even if this component is disabled.
    virtual void OnEnable() {}  // Whenever it becomes active and enabled.
    virtual void Start() {}     // Once, before its first update.
    // These three defaults take the component off that list, so an override must not call them.
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // Only if it woke.

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class PhysicsWorld;
    friend class SceneBuilder;
    friend class World;

    void Wake();
    void Refresh();  // Raises the callbacks that a change of the node's activity or of `enabled` calls for.
    void Dispose();
    // Runs one of the callbacks above; an exception is logged under this component's name.
    void Call(void (Component::*callback)());

    Node* node = nullptr;
    std::vector<TaskHandle> tasks;
    bool enabled = true, woke = false, running = false, started = false;
    bool wantsFixedUpdate = true, wantsUpdate = true, wantsLateUpdate = true;
};

}  // namespace zv
