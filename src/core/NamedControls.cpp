/*
 * Resolves the controls through the map overload, then walks the items again because a map would
 * lose their authored order.
 */
#include "core/NamedControls.h"

#include "engine/scene/Binder.h"

namespace zv {

void ReadValue(const Value& value, NamedControls& out) {
    std::map<std::string, Ref<Node>> controls;
    ReadValue(value, controls);
    out.Clear();
    for (const Value& item : value.Items()) {
        const std::string name = item.element->Get("key");
        out.Add(name, controls.at(name));
    }
}

}  // namespace zv
