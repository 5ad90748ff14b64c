#include "core/shell/Invoker.h"

#include <algorithm>
#include <iterator>

#include "engine/time/Time.h"

namespace zv {

void Invoker::InvokeDelayed(std::function<void()> func, float delaySeconds) {
    const float from = Time::Now() == 0 ? 0 : Time::RealNow();
    invokeList.push_back({std::move(func), from + delaySeconds});
}

void Invoker::EveryFrameUpdate() {
    const float now = Time::RealNow();
    fRealDeltaTime = now - fRealTimeLastFrame;
    fRealTimeLastFrame = now;

    // The due calls leave the list before they run, since they may add to it.
    const auto due = std::ranges::stable_partition(invokeList, [now](const auto& i) { return i.executeAtTime > now; });
    const std::vector<InvokableItem> running(std::move_iterator(due.begin()), std::move_iterator(due.end()));
    invokeList.erase(due.begin(), due.end());
    for (const InvokableItem& item : running) {
        if (item.func) item.func();
    }
}

}  // namespace zv
