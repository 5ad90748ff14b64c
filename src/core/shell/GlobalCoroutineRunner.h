// A host for tasks that must outlive the scene that starts them.
#pragma once

#include "core/shell/Persistent.h"

namespace zv {

class GlobalCoroutineRunner : public Component {
public:
    static inline Ref<GlobalCoroutineRunner> instance;

    TaskHandle StartGlobalCoroutine(Task task) { return StartTask(std::move(task)); }

private:
    void Awake() override { KeepFirst(instance, this); }
};

}  // namespace zv
