/*
 * Turns the words of a `notes` or `beat` line into timed steps, and a step into MIDI keys once its
 * chord is known. FromNotes walks the words with a running beat count and lets ParseStep read the
 * pitches; FromDrums reads one string of hits for each drum. Both end by checking that the length
 * is whole bars. Pitches relative to the harmony stay unresolved in the Step until Keys gets a
 * Chord and an octave.
 */
#include "bake/audio/Pattern.h"

#include <algorithm>
#include <cmath>

#include "bake/Files.h"

namespace zv::bake {
namespace {

constexpr int kOctave = 12;
constexpr int kSoft = 62, kNormal = 96, kAccent = 120;  // MIDI velocities.
constexpr int kVoicingBelowC = 5;                       // Roots and chords keep to the octave from the G below C.
constexpr double kDrumStepBeats = 0.25;

// Order matters: a chord tone's number indexes the list, so third, fifth and seventh must stay at
// places 1, 2 and 3.
const std::map<std::string, std::vector<int>, std::less<>> kChordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"m9", {0, 3, 7, 10, 14}}, {"9", {0, 4, 7, 10, 14}}, {"sus", {0, 5, 7}},
    {"m7b5", {0, 3, 6, 10}}, {"dim", {0, 3, 6, 9}}};

const std::map<std::string, int> kDrumKeys = {{"kick", 36},    {"stick", 37}, {"snare", 38}, {"clap", 39},
                                              {"hat", 42},     {"low", 43},   {"open", 46},  {"mid", 47},
                                              {"crash", 49},   {"high", 50},  {"ride", 51},  {"tambourine", 54},
                                              {"cowbell", 56}, {"conga", 63}, {"shaker", 70}};

// Takes a note name such as "f#" or "Bb" off the front of `text`, as semitones above C.
int TakePitchClass(std::string_view& text) {
    // The position in the string is the number of semitones: "e" is at 4, "f" at 5, and spaces
    // stand for the black keys.
    constexpr std::string_view kNaturals = "c d ef g a b";
    const size_t natural = kNaturals.find(static_cast<char>(std::tolower(text.front())));
    if (natural == std::string_view::npos) throw std::runtime_error(fmt::format("\"{}\" is no note", text));
    text.remove_prefix(1);
    // The note's letter is already gone, so a "b" here is a flat: "Bb" gives 11 - 1 = 10. "Cb"
    // gives -1.
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(natural) + accidental;
}

int ParseInteger(std::string_view text) {
    return static_cast<int>(ParseNumber(text));
}

Step ParseStep(std::string_view text) {
    Step step{.velocity = kNormal};
    // Strips marks from the end, so "a4'!" becomes "a4", an octave up and accented. With both !
    // and ? the one further left wins, being read last.
    for (; text.size() > 1 && std::string_view("!?',").find(text.back()) != text.npos; text.remove_suffix(1)) {
        if (text.back() == '!') step.velocity = kAccent;
        if (text.back() == '?') step.velocity = kSoft;
        step.octaveShift += (text.back() == '\'') - (text.back() == ',');
    }
    if (text == "x") {
        step.kind = Step::Kind::WholeChord;
    } else if (text == "1" || text == "3" || text == "5" || text == "7") {
        step.kind = Step::Kind::ChordTone;
        // Halving maps 1, 3, 5 and 7 to the indices 0 to 3 of Chord::intervals.
        step.value = ParseInteger(text) / 2;
    } else if (text.starts_with('+') || text.starts_with('-')) {
        step.kind = Step::Kind::AboveRoot;
        step.value = ParseInteger(text.substr(text.starts_with('+') ? 1 : 0));
    } else {
        // Must come before ParseInteger, as it takes the name off and leaves the octave in `text`.
        // "a4" gives 9 + 12 * 5 = 69.
        const int pitchClass = TakePitchClass(text);
        step.value = pitchClass + kOctave * (ParseInteger(text) + 1);
    }
    return step;
}

void RequireWholeBars(double beats) {
    const double bars = beats / kBeatsPerBar;
    // Fractions of a beat add up with rounding errors, hence the tolerance. An empty pattern fails
    // too. Seven beats are 1.75 bars, so the message names bar 2.
    if (bars > 0 && std::abs(bars - std::round(bars)) < 1e-6) return;
    throw std::runtime_error(fmt::format("bar {} is not {} beats long", std::max(1L, std::lround(bars)), kBeatsPerBar));
}

}  // namespace

// TakePitchClass shortens `symbol` itself, so the body looks up the rest: "F#m7" gives root 6 and
// kind "m7".
Chord::Chord(std::string_view symbol) : root(TakePitchClass(symbol)) {
    const auto kind = kChordKinds.find(symbol);
    if (kind == kChordKinds.end()) throw std::runtime_error(fmt::format("unknown kind of chord \"{}\"", symbol));
    intervals = kind->second;
}

std::vector<int> Step::Keys(const Chord& chord, int octave) const {
    // For octave 4 this is 55. C major then folds to 60, 64 and 55, and F major to 65, 57 and 60.
    const int lowest = kOctave * (octave + 1 + octaveShift) - kVoicingBelowC;
    // Folding every chord into one octave makes the voices move by small steps.
    const auto fold = [&](int interval) { return lowest + (chord.root + interval + kVoicingBelowC) % kOctave; };
    switch (kind) {
        case Kind::Key: return {value + kOctave * octaveShift};
        case Kind::AboveRoot: return {fold(0) + value};
        // A tone that the chord lacks, such as the 7 of a triad, becomes the root an octave up.
        case Kind::ChordTone:
            return {fold(0) + (value < std::ssize(chord.intervals) ? chord.intervals[value] : kOctave)};
        case Kind::WholeChord: break;
    }
    std::vector<int> keys;
    std::ranges::transform(chord.intervals, std::back_inserter(keys), fold);
    return keys;
}

Pattern Pattern::FromNotes(const Statement& line) {
    Pattern pattern;
    const double stepBeats = kBeatsPerBar / static_cast<double>(ParseNumber(line.Word(2)));
    for (size_t i = 3; i < line.words.size(); ++i) {
        const std::string_view word = line.words[i];
        if (word == "|") {
            RequireWholeBars(pattern.beats);
            continue;
        }
        // "a4:3" lasts three steps, and ".:2" rests for two.
        const size_t colon = word.find(':', 1);
        const double beats = stepBeats * (colon == word.npos ? 1 : ParseNumber(word.substr(colon + 1)));
        if (!word.starts_with('.')) {
            Step& step = pattern.steps.emplace_back(ParseStep(word.substr(0, colon)));
            step.beat = pattern.beats;
            step.beats = beats;
        }
        pattern.beats += beats;
    }
    RequireWholeBars(pattern.beats);
    return pattern;
}

Pattern Pattern::FromDrums(Statement& line) {
    Pattern pattern;
    for (const auto& [drum, key] : kDrumKeys) {
        // Taking the row matters even if it is silent, since a setting left in the line is
        // reported as unknown.
        const std::string row = line.Take(drum).value_or("");
        for (size_t i = 0; i < row.size(); ++i) {
            if (row[i] == '.') continue;
            const int velocity = row[i] == 'X' ? kAccent : row[i] == 'o' ? kSoft : kNormal;
            const double beat = static_cast<double>(i) * kDrumStepBeats;
            pattern.steps.push_back({.value = key, .velocity = velocity, .beat = beat, .beats = kDrumStepBeats});
        }
        // The longest row sets the length, 16 characters to a bar; shorter rows end in silence.
        pattern.beats = std::max(pattern.beats, static_cast<double>(row.size()) * kDrumStepBeats);
    }
    RequireWholeBars(pattern.beats);
    return pattern;
}

}  // namespace zv::bake
