// Lays one element over another, as a prefab's or style's user does. For the engine only.
#pragma once

#include "engine/scene/Element.h"

namespace zv {

enum class Slot { Close, KeepOpen };

// Attributes replace; components and named children merge into their namesakes; other nodes go to the `<slot/>`.
void Merge(Element& base, Element over, Slot slot = Slot::Close);

// Merges each `<set node="Path">` child into the node it names. One that finds none stays, or is an error if `strict`.
void ApplySets(Element& element, bool strict);

}  // namespace zv
