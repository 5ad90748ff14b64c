// Turns the scene's drawables into draw lists.
#pragma once

#include "engine/render/DrawList.h"

namespace zv {

// Adds what a camera with this view sees to `world`, and the overlays to `overlay`. Either list may be null.
void RecordScene(const Affine& worldToPixel, DrawList* world, DrawList* overlay);

}  // namespace zv
