#pragma once

#include "bake/audio/Mixing.h"

namespace zv::bake {

// Synthesises the sound effect that a .sound file describes. docs/audio.md gives the format.
Recording RenderEffect(const std::filesystem::path& file);

}  // namespace zv::bake
