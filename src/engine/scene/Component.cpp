/*
 * Turns changes of a node's activity and of `enabled` into callbacks, and ties tasks to the time
 * the node is active. `Wake` and `Refresh` compare what should hold with the flags `woke` and
 * `running`, so repeating them without a change raises nothing. Timed calls are passed on to the
 * `Scheduler` with this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace zv {

void Component::SetEnabled(bool value) {
    // Before `Attach` has set `node` only the flag is stored; the `Refresh` in `Attach` then
    // applies it.
    if (std::exchange(enabled, value) != value && node) Refresh();
}

void Component::DestroyComponent() {
    Runtime::Get<World>().DestroyLater(*this);
}

TaskHandle Component::StartTask(Task task) {
    TaskHandle started;
    RestartTask(started, std::move(task));
    return started;
}

void Component::RestartTask(TaskHandle& slot, Task task) {
    // Comes before the activity check, so the old task ends even when no new one can start.
    slot.Stop();
    if (!node->ActiveInHierarchy()) {
        Log::Info("{} started no task, since '{}' is inactive", TypeName(typeid(*this)), node->PathName());
        return;
    }
    std::erase_if(tasks, [](const TaskHandle& earlier) { return !earlier.IsRunning(); });
    const std::shared_ptr<TaskRun> run = Runtime::Get<Scheduler>().Add(std::move(task), *this);
    slot = tasks.emplace_back(run);  // Before the first step, which may already stop or replace it.
    // The local `run` keeps the task alive through this step, even if the step empties both
    // `tasks` and `slot`.
    run->Step();
}

void Component::StopAllTasks() {
    // The list is emptied first, so code that runs during a stop can change `tasks` without
    // upsetting this loop.
    for (TaskHandle& task : std::exchange(tasks, {})) task.Stop();
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    InvokeRepeating(std::move(name), seconds, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float firstAfter, float interval, std::function<void()> call) {
    Runtime::Get<Scheduler>().AddCall(*this, std::move(name), firstAfter, interval, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    Runtime::Get<Scheduler>().CancelCalls(*this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    return Runtime::Get<Scheduler>().HasCall(*this, name);
}

void Component::Wake() {
    if (woke || !node->ActiveInHierarchy()) return;
    // Set before the callback, so an `Awake` that leads back here does not run twice.
    woke = true;
    Call(&Component::Awake);
}

void Component::Refresh() {
    if (!node->ActiveInHierarchy()) StopAllTasks();
    const bool shouldRun = woke && enabled && node->ActiveInHierarchy();
    // `running` changes before the callback: if `OnEnable` calls `SetEnabled(false)`, the nested
    // `Refresh` sees true turn to false and raises `OnDisable`.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running && !started) Runtime::Get<World>().QueueStart(*this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Dispose() {
    Refresh();  // It may be destroyed by a callback of the very deactivation that it has yet to hear of.
    // Clearing `woke` keeps a second `Dispose` from repeating `OnDestroy`, and any later `Refresh`
    // from enabling the component again.
    if (std::exchange(woke, false)) Call(&Component::OnDestroy);
    StopAllTasks();
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        // The exception ends here, so a caller that is looping over many components goes on to the
        // next.
        Log::Unhandled(std::current_exception(), fmt::format("{} of '{}'", TypeName(typeid(*this)), node->PathName()));
    }
}

}  // namespace zv
