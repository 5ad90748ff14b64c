// Resolves everything in a scene file that stands for something else: prefabs, styles, parameters, copies and
// conditions. docs/engine.md describes the notation. For the engine only; safe on any thread.
#pragma once

#include "engine/scene/Element.h"

namespace zv {

// What is left holds only nodes, components and fields.
Element ExpandTemplates(const Element& root);

// Gives the colours of assets/theme.xml their names.
void LoadPalette();

}  // namespace zv
