// Runs the tasks and delayed calls of all components. For the engine only.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/Component.h"

namespace zv {

// One started task, with the tasks that it awaits as steps.
class TaskRun {
public:
    TaskRun(Task started, const std::type_info& ownerType);

    bool IsRunning() const { return !stopped; }
    void Stop();
    void Park(const Wait& next, std::coroutine_handle<> waiter);
    // Runs the next step if the wait is over and belongs to this point of the frame.
    void Poll(Wait::Kind point);
    void Step();

private:
    bool WaitIsOver() const;
    void LogCurrentException() const;

    std::optional<Task> task;
    const std::type_info& owner;
    std::coroutine_handle<> resumePoint;
    Wait wait{Wait::Kind::GameTime, 0};
    double dueAt = 0;
    int parkedInFrame = 0;
    bool stepping = false, stopped = false;
};

class Scheduler : public System {
public:
    std::shared_ptr<TaskRun> Add(Task task, const Component& owner);
    // `point` is `FixedStep`, `EndOfFrame`, or any other kind for the point after the updates.
    void ResumeTasks(Wait::Kind point);

    // An interval of 0 calls once. An empty name stands for all of the owner's calls.
    void AddCall(Component& owner, std::string name, float after, float interval, std::function<void()> call);
    void CancelCalls(const Component& owner, const std::string& name);
    bool HasCall(const Component& owner, const std::string& name) const;
    void RunDueCalls();

private:
    struct DelayedCall {
        bool Matches(const Component& component, const std::string& wanted) const;

        Ref<Component> owner;  // Emptied to cancel.
        std::string name;
        double dueAt;
        float interval;
        std::function<void()> call;
    };

    std::vector<std::shared_ptr<TaskRun>> runs;
    std::list<DelayedCall> calls;  // A list, since a running call may add others.
};

}  // namespace zv
