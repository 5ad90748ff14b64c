#include "core/shell/CanvasSingleTon.h"

#include "core/shell/Persistent.h"

namespace zv {

void ActionQueue::Enqueue(Action action) {
    const std::scoped_lock lock(mutex);
    actions.push_back(std::move(action));
}

std::optional<ActionQueue::Action> ActionQueue::TryDequeue() {
    const std::scoped_lock lock(mutex);
    if (actions.empty()) return std::nullopt;
    Action first = std::move(actions.front());
    actions.pop_front();
    return first;
}

void CanvasSingleTon::Awake() {
    KeepFirst(canvasSingleTon, this);
}

// An action that throws ends the frame's work; those behind it run in the next.
void CanvasSingleTon::Update() {
    while (const auto action = RunOnMainThread.TryDequeue()) {
        if (*action) (*action)();
    }
}

}  // namespace zv
