// What a picture hides: opaque shapes that between them cover the whole screen, such as the closed loading curtain,
// leave nothing that was drawn before them to be seen.
#pragma once

#include <optional>

#include "engine/render/DrawList.h"

namespace zv {

// The first batch from which on the opaque plain or sprite triangles cover the whole of the list's picture, so that
// neither the batches before it nor any list drawn before this one change a pixel; none if nothing covers it whole.
// It gives up on lists with many opaque triangles at their end that still leave a hole.
std::optional<std::size_t> FirstUnhiddenBatch(const DrawList& list);

}  // namespace zv
