// Decoding ahead of a renderer's first frame, so that launching need not wait for each picture in turn.
#pragma once

#include "engine/assets/Texture.h"

namespace zv {

struct Element;

// From the start of each new scene until the frame that first shows it, this starts decoding a file's texture on a
// worker thread; that frame takes the result, so that the decoding overlaps building the scene. Once a renderer exists
// and until it has drawn its first frame, it only hands on what was decoded ahead of it (below). At any other time, for
// a texture that the renderer holds, or for one that is no file, it does nothing. Pictures call it when they are
// enabled. Main thread only.
void PrefetchTexture(const TexturePtr& texture);

// Before a renderer exists, on any thread: starts decoding the pictures of a scene's sprites and of the images that
// fill their canvas, in the order of its file, on threads of their own, leaving out those below an inactive node or
// disabled. The next renderer's
// prefetch of such a texture takes what is decoded; its first frame drops the rest.
void DecodeScenePicturesAhead(const Element& scene);

}  // namespace zv
