// Levels, effects and file writing, shared by music and sound effects.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/Filters.h"

namespace zv::bake {

using Signal = std::vector<float>;
using Recording = std::vector<Signal>;  // One signal for each channel.

size_t Frames(double seconds);
float Gain(float decibels);

// The level that an ear hears: deep bass counts for less and pauses for nothing. Throws for silence.
float Loudness(const Recording& recording);

void Add(Signal& to, const Signal& from, float gain);
// Takes out what lies below hearing, which would waste headroom and thump when the sound starts or stops.
void RemoveOffset(Signal& signal);
// Only the reflections of a hall. Each channel gets a slightly different hall, which spreads the sound.
Signal Reverberate(const Signal& dry, size_t channel);
// Only the repeats.
Signal Echo(const Signal& dry, size_t delay);

// Lays all that rings on past `frames` over the start, so that the end leads into the start.
void Wrap(Signal& signal, size_t frames);
void FadeOut(Signal& signal, size_t frames);

// Brings the recording to a loudness in decibels below full scale, and rounds off the peaks that would clip.
void Master(Recording& recording, float decibels);
// Ogg Vorbis or WAV, by the file's extension.
void WriteSound(const std::filesystem::path& file, const Recording& recording);

}  // namespace zv::bake
