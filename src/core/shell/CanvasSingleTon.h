// The canvas that outlives scenes, and the queue through which other threads hand work to the main thread.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/scene/Component.h"

namespace zv {

// First in, first out; safe on any thread.
class ActionQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    std::optional<Action> TryDequeue();

private:
    std::mutex mutex;
    std::deque<Action> actions;
};

class CanvasSingleTon : public Component {
public:
    static inline Ref<CanvasSingleTon> canvasSingleTon;
    static inline ActionQueue RunOnMainThread;  // Emptied every frame.

private:
    void Awake() override;
    void Update() override;
};

}  // namespace zv
