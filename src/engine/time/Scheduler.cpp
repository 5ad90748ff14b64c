/*
 * Resumes waiting tasks and makes delayed calls at set points of a frame. A coroutine that waits
 * parks its handle in its `TaskRun`, and `ResumeTasks` has each run check whether its wait belongs
 * to this point and is over. Tasks and calls may stop, cancel or add others while the loops run,
 * so ended entries are only marked and get erased after the loop.
 */
#include "engine/time/Scheduler.h"

#include "engine/time/Clock.h"

namespace zv {
namespace {

constexpr double kTolerance = 1e-5;  // Seconds; sixty frames of 1/60 s make a second despite rounding.

bool HasOwnPoint(Wait::Kind kind) {
    return kind == Wait::Kind::FixedStep || kind == Wait::Kind::EndOfFrame;
}

double TimeFor(Wait::Kind kind) {
    const Clock& clock = Runtime::Get<Clock>();
    return kind == Wait::Kind::GameTime ? clock.now : clock.realNow;
}

}  // namespace

// The promise keeps a pointer to this run, through which waits and awaited steps find it, so a run
// must not move in memory.
TaskRun::TaskRun(Task started, const std::type_info& ownerType)
    : task(std::move(started)), owner(ownerType), resumePoint(task->frame) {
    task->frame.promise().run = this;
}

void TaskRun::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it runs. `Step` calls `Stop` again once it has
    // suspended.
    if (stepping) return;
    wait.condition = nullptr;
    task.reset();
}

void TaskRun::Park(const Wait& next, std::coroutine_handle<> waiter) {
    wait = next;
    resumePoint = waiter;
    dueAt = TimeFor(wait.kind) + wait.seconds - kTolerance;
    parkedInFrame = Runtime::Get<Clock>().frame;
}

bool TaskRun::WaitIsOver() const {
    if (HasOwnPoint(wait.kind)) return true;
    // Makes even a wait of 0 seconds last until a later frame.
    if (parkedInFrame == Runtime::Get<Clock>().frame) return false;
    return wait.kind == Wait::Kind::Condition ? wait.condition() : TimeFor(wait.kind) >= dueAt;
}

void TaskRun::Poll(Wait::Kind point) {
    // Kinds with a point of their own resume only there; the others share one point, whichever of
    // them is passed.
    if (stopped || (wait.kind != point && (HasOwnPoint(point) || HasOwnPoint(wait.kind)))) return;
    try {
        // The condition is foreign code and may itself have stopped this task.
        if (WaitIsOver() && !stopped) Step();
    } catch (...) {
        LogCurrentException();
        Stop();
    }
}

void TaskRun::Step() {
    stepping = true;
    resumePoint.resume();
    stepping = false;
    // `resumePoint` may be an awaited inner step, but only the end of the outermost task ends the
    // run.
    if (task->frame.done()) {
        stopped = true;
        try {
            // Rethrows what the coroutine threw, which its promise had stored.
            task->await_resume();
        } catch (...) {
            LogCurrentException();
        }
    }
    if (stopped) Stop();
}

void TaskRun::LogCurrentException() const {
    Log::Unhandled(std::current_exception(), "a task of " + TypeName(owner));
}

std::shared_ptr<TaskRun> Scheduler::Add(Task task, const Component& owner) {
    return runs.emplace_back(std::make_shared<TaskRun>(std::move(task), typeid(owner)));
}

void Scheduler::ResumeTasks(Wait::Kind point) {
    // By index, and only those there now: a step may start more.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->Poll(point);
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

bool Scheduler::DelayedCall::Matches(const Component& component, const std::string& wanted) const {
    return owner == &component && (wanted.empty() || name == wanted);
}

void Scheduler::AddCall(Component& owner, std::string name, float after, float interval, std::function<void()> call) {
    const double dueAt = TimeFor(Wait::Kind::GameTime) + after - kTolerance;
    calls.push_back({&owner, std::move(name), dueAt, interval, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, const std::string& name) {
    for (DelayedCall& delayed : calls) {
        if (delayed.Matches(owner, name)) delayed.owner = nullptr;
    }
}

bool Scheduler::HasCall(const Component& owner, const std::string& name) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& delayed) { return delayed.Matches(owner, name); });
}

void Scheduler::RunDueCalls() {
    const double now = TimeFor(Wait::Kind::GameTime);
    auto next = calls.begin();
    // The count is fixed beforehand, so calls added meanwhile wait for the next pass.
    for (std::size_t left = calls.size(); left > 0; --left) {
        DelayedCall& delayed = *next++;
        if (!delayed.owner || delayed.dueAt > now) continue;
        if (delayed.interval > 0) {
            // Counts from the due time, not from now, to keep the rhythm: a call due at 3 with
            // interval 1 that runs at 3.4 is next due at 4.
            delayed.dueAt += delayed.interval;
        } else {
            // Marked before the call, so that inside it `HasCall` no longer finds it.
            delayed.owner = nullptr;
        }
        Guarded(delayed.name.c_str(), delayed.call);
    }
    calls.remove_if([](const DelayedCall& delayed) { return !delayed.owner; });
}

}  // namespace zv
