// Delayed calls timed in real seconds, for an owner that is no component.
#pragma once

#include <functional>
#include <vector>

namespace zv {

class Invoker {
public:
    // Runs in an update after this one, never at once.
    void InvokeDelayed(std::function<void()> func, float delaySeconds);
    void EveryFrameUpdate();  // The owner calls it once a frame.
    float RealDeltaTime() const { return fRealDeltaTime; }

private:
    struct InvokableItem {
        std::function<void()> func;
        float executeAtTime = 0;
    };

    float fRealTimeLastFrame = 0, fRealDeltaTime = 0;
    std::vector<InvokableItem> invokeList;
};

}  // namespace zv
