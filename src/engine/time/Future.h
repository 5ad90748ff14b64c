// A result that arrives later, and the threads that produce such results.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace zv {

// Copies share one result. A task takes it with `co_await`, on the main thread and in a later frame.
template <class T = void>
class Future {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsReady() const { return state->ready; }
    bool Failed() const { return IsReady() && state->error; }
    // The value, or the error rethrown.
    T Get() const {
        if (!IsReady()) throw std::logic_error("the result is not ready");
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return *state->value;
    }

    // For the producer, once, on any thread.
    void Resolve(Stored value = {}) const {
        state->value = std::move(value);
        state->ready = true;
    }
    void Reject(std::exception_ptr error) const {
        state->error = std::move(error);
        state->ready = true;
    }
    // Resolves with what `work` returns, or rejects with what it throws.
    template <class F>
    void ResolveWith(F& work) const {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                Resolve();
            } else {
                Resolve(work());
            }
        } catch (...) {
            Reject(std::current_exception());
        }
    }

private:
    struct State {
        std::atomic<bool> ready = false;
        std::optional<Stored> value;
        std::exception_ptr error;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

// Background threads taking jobs in order; with one thread, jobs also finish in order. Jobs must not touch the scene.
class WorkQueue {
public:
    explicit WorkQueue(int threads = 1);
    ~WorkQueue();  // Finishes the queued jobs.

    template <class F>
    auto Run(F work) {
        Future<std::invoke_result_t<F&>> result;
        Post([result, work = std::move(work)]() mutable { result.ResolveWith(work); });
        return result;
    }
    void Drain();  // Blocks until every job so far has finished.

    // Blocks until all queues are idle. On the virtual clock every frame begins so, which makes runs repeatable.
    static void DrainAll();

private:
    void Post(std::function<void()> job);

    struct State;
    std::unique_ptr<State> state;
};

WorkQueue& Workers();  // The shared pool.

}  // namespace zv
