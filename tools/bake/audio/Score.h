#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zv::bake {

struct Note {
    double beat, beats;
    int key, velocity;
};

// One instrument of a piece: its sound, its place in the mix and all that it plays.
struct Track {
    int bank, program;  // General MIDI, from 0.
    int octave;
    bool fifths;  // Every note becomes a power chord.
    float gate;   // The share of its length that a note is held.
    float level;  // Decibels, against the other tracks.
    float pan;
    float reverb, echo;
    float pump;  // How far it ducks on each beat.
    std::vector<Note> notes;
};

// A piece of music with its sections and patterns written out as notes.
struct Score {
    double tempo = 120;  // Beats a minute.
    double beats = 0;
    bool loops = true;
    std::map<std::string, Track> tracks;
};

// Reads a .score file, which may use the patterns of `libraries`. docs/audio.md gives the format.
Score ReadScore(const std::filesystem::path& file, const std::vector<std::filesystem::path>& libraries);

}  // namespace zv::bake
