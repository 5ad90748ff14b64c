// The controls that a scene hands to the tutorial, by the names that its steps use.
#pragma once

#include <string>

#include "core/Dictionary2.h"
#include "engine/scene/Component.h"

namespace zv {

class Value;

using NamedControls = Dictionary2<std::string, Ref<Node>>;

// <field><item key="brake" value="@Brake"/></field>
void ReadValue(const Value& value, NamedControls& out);

}  // namespace zv
