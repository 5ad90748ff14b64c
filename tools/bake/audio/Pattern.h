#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/audio/Statement.h"

namespace zv::bake {

constexpr int kBeatsPerBar = 4;

// The harmony of one bar, such as "F#m7".
struct Chord {
    explicit Chord(std::string_view symbol);

    int root;                    // Semitones above C.
    std::vector<int> intervals;  // Semitones above the root: root, third, fifth and any more.
};

// A note of a pattern. Most are given relative to the chord, so that one pattern serves every harmony.
struct Step {
    enum class Kind { Key, AboveRoot, ChordTone, WholeChord };

    // The MIDI keys it sounds for an instrument that plays around the C of `octave`.
    std::vector<int> Keys(const Chord& chord, int octave) const;

    Kind kind = Kind::Key;
    int value = 0;
    int octaveShift = 0;
    int velocity = 0;
    double beat = 0;
    double beats = 0;
};

// A phrase or a drum beat, some whole bars long.
struct Pattern {
    static Pattern FromNotes(const Statement& line);
    static Pattern FromDrums(Statement& line);

    std::vector<Step> steps;
    double beats = 0;
};

}  // namespace zv::bake
