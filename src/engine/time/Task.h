// Timed flows written top to bottom: coroutines that a component starts with `StartTask` and that end with it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/time/Future.h"

namespace zv {

class TaskRun;

// What a suspended task waits for. Every wait lasts at least until the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, Condition, FixedStep, EndOfFrame };

    Wait(Kind what, float duration, std::function<bool()> test = {})
        : kind(what), seconds(duration), condition(std::move(test)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Park(*waiter.promise().run, waiter);
    }
    void await_resume() const {}
    void Park(TaskRun& run, std::coroutine_handle<> waiter) const;

    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);
Wait Until(std::function<bool()> condition);  // Tested once a frame.
Wait NextFixedStep();
Wait EndOfFrame();  // After this frame's late updates.

template <class T>
auto operator co_await(Future<T> future) {
    struct Awaiter : Wait {
        explicit Awaiter(Future<T> f) : Wait(Kind::Condition, 0, [f] { return f.IsReady(); }), result(f) {}
        T await_resume() const { return result.Get(); }
        Future<T> result;
    };
    return Awaiter(std::move(future));
}

// Names a started task. An empty or stale handle is harmless. `co_await handle` waits for the task to end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskRun> started) : run(std::move(started)) {}

    bool IsRunning() const;
    void Stop();  // A task that stops itself still finishes its current step.
    Wait operator co_await() const;

private:
    std::weak_ptr<TaskRun> run;
};

struct TaskPromiseBase {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) const noexcept {
            return done.promise().caller;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    TaskRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    void return_value(T result) { value = std::move(result); }
    std::optional<T> value;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() const {}
};

// A coroutine that gives a `T`. It does nothing until it is started, or awaited as a step of another task, which then
// gets its value or exception. Take parameters by value: references do not outlive the first wait.
template <class T>
class [[nodiscard]] Async {
public:
    struct promise_type : TaskPromise<T> {
        Async get_return_object() { return Async(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Async(Async&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Async() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame.promise().run = caller.promise().run;
        frame.promise().caller = caller;
        return frame;
    }
    T await_resume() {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*frame.promise().value);
    }

private:
    friend class TaskRun;
    explicit Async(std::coroutine_handle<promise_type> made) : frame(made) {}

    std::coroutine_handle<promise_type> frame;
};

using Task = Async<void>;

}  // namespace zv
