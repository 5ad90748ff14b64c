/*
 * Builds the waits that tasks suspend on, and follows started tasks through weak handles that do
 * not keep them alive.
 */
#include "engine/time/Task.h"

#include "engine/time/Scheduler.h"

namespace zv {

void Wait::Park(TaskRun& run, std::coroutine_handle<> waiter) const {
    run.Park(*this, waiter);
}

Wait NextFrame() {
    return RealSeconds(0);
}

Wait Seconds(float gameSeconds) {
    return {Wait::Kind::GameTime, gameSeconds};
}

Wait RealSeconds(float realSeconds) {
    return {Wait::Kind::RealTime, realSeconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep, 0};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

bool TaskHandle::IsRunning() const {
    const std::shared_ptr<TaskRun> started = run.lock();
    return started && started->IsRunning();
}

void TaskHandle::Stop() {
    // The handle is emptied first and not touched again, as it may live in the very coroutine that
    // `Stop` destroys.
    const std::shared_ptr<TaskRun> started = std::exchange(run, {}).lock();
    if (started && started->IsRunning()) started->Stop();
}

Wait TaskHandle::operator co_await() const {
    // An empty handle counts as ended, so awaiting it takes just until the next check.
    return Until([awaited = *this] { return !awaited.IsRunning(); });
}

}  // namespace zv
