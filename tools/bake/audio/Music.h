#pragma once

#include "bake/audio/Mixing.h"
#include "bake/audio/Score.h"

namespace zv::bake {

// Plays a score on the General MIDI instruments and mixes it to stereo, every piece equally loud.
Recording RenderMusic(const Score& score);

}  // namespace zv::bake
