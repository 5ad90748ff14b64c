// Decoding ahead of a renderer's first frame, so that launching need not wait for each picture in turn.
#pragma once

#include "engine/assets/Texture.h"

namespace zv {

// Once a renderer exists and until it has drawn its first frame, this starts decoding a file's texture on a worker
// thread; that frame takes the result. At any other time, or for a texture that is no file, it does nothing.
// Pictures call it when they are enabled. Main thread only.
void PrefetchTexture(const TexturePtr& texture);

}  // namespace zv
