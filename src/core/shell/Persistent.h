// The rule of the services that outlive scenes: the first one stays in charge.
#pragma once

#include "engine/scene/Node.h"

namespace zv {

// Call from `Awake`. The first becomes `instance` and persists; a later one destroys its node and gets false.
template <class T>
bool KeepFirst(Ref<T>& instance, T* candidate) {
    Node& node = candidate->GetNode();
    if (instance && instance != candidate) {
        node.DestroyNow();
        return false;
    }
    instance = candidate;
    node.MakePersistent();
    return true;
}

}  // namespace zv
