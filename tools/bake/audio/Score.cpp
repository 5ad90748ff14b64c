/*
 * Reads a score line by line and writes its sections out as notes in absolute beats. ScoreReader
 * collects tracks, patterns and sections by name; a `play` line then expands sections through Play
 * and Place, which append notes to the tracks and move `score.beats` on. Expansion uses the state
 * of that moment, so tracks, phrases and swing must be set before the `play` line that needs them.
 * Libraries and score go through one reader, libraries first, so the score can use or replace
 * their names.
 */
#include "bake/audio/Score.h"

#include <cmath>
#include <span>

#include "bake/Files.h"
#include "bake/audio/Pattern.h"

namespace zv::bake {
namespace {

constexpr int kDrumBank = 128;
constexpr int kFifth = 7;

struct Section {
    double Beats() const { return static_cast<double>(chords.size()) * kBeatsPerBar; }

    std::vector<Chord> chords;
    std::map<std::string, std::vector<Pattern>> phrases;  // By track; each list repeats until the section ends.
};

template <class Map>
auto& Named(Map& map, const std::string& name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    return found->second;
}

Track ReadTrack(Statement& line) {
    const auto whole = [&](const char* name, int fallback) {
        return static_cast<int>(line.Take(name, static_cast<float>(fallback)));
    };
    const bool drums = line.settings.contains("kit");
    // With a kit, `bank` is not taken, so a line that gives both fails on the leftover setting.
    return {.bank = drums ? kDrumBank : whole("bank", 0),
            .program = whole(drums ? "kit" : "program", 0),
            .octave = whole("octave", 4),
            .fifths = whole("fifths", 0) != 0,
            .gate = line.Take("gate", 0.92f),
            .level = line.Take("level", 0),
            .pan = line.Take("pan", 0),
            .reverb = line.Take("reverb", 0),
            .echo = line.Take("echo", 0),
            .pump = line.Take("pump", 0)};
}

class ScoreReader {
public:
    void Read(Statement& line) {
        const std::string& keyword = line.Word(0);
        if (keyword == "loop" || keyword == "once") {
            score.loops = keyword == "loop";
            score.tempo = line.Take("tempo", 120);
            swing = line.Take("swing", 0);
            if (score.tempo <= 0) throw std::runtime_error("the tempo must be above 0");
        } else if (keyword == "track") {
            score.tracks[line.Word(1)] = ReadTrack(line);
        } else if (keyword == "notes") {
            patterns[line.Word(1)] = Pattern::FromNotes(line);
        } else if (keyword == "beat") {
            patterns[line.Word(1)] = Pattern::FromDrums(line);
        } else if (keyword == "section") {
            OpenSection(line);
        } else if (keyword == "play") {
            for (const std::string& name : std::span(line.words).subspan(1)) Play(Named(sections, name, "section"));
        } else {
            // Any other first word has to be the name of a track.
            AssignPhrases(line);
        }
    }

    Score score;

private:
    void OpenSection(Statement& line) {
        const auto like = line.Take("like");
        // `like` copies chords and phrases; chords on this line then replace the copied ones.
        // `open` stays valid as sections are added, since a map does not move its elements.
        open = &(sections[line.Word(1)] = like ? Named(sections, *like, "section") : Section());
        if (line.words.size() > 2) open->chords = std::vector<Chord>(line.words.begin() + 2, line.words.end());
    }

    // "drums rock*3 fill"; a track named alone falls silent.
    void AssignPhrases(const Statement& line) {
        // Called just for its throw on an unknown name.
        Named(score.tracks, line.Word(0), "keyword or track");
        if (open == nullptr) throw std::runtime_error("no section has begun");
        std::vector<Pattern> phrases;
        for (const std::string& word : std::span(line.words).subspan(1)) {
            const size_t star = word.find('*');
            // A negative count becomes 0, as a negative float cannot be cast to size_t. "rock*3
            // fill" yields four patterns.
            const float count = star == word.npos ? 1 : std::max(0.0f, ParseNumber(word.substr(star + 1)));
            phrases.insert(phrases.end(), static_cast<size_t>(count), Named(patterns, word.substr(0, star), "pattern"));
        }
        open->phrases[line.Word(0)] = phrases;
    }

    void Play(const Section& section) {
        for (const auto& [track, phrases] : section.phrases) {
            double start = 0;
            // Cycles through the list: four patterns of one bar go round twice in a section of
            // eight chords.
            for (size_t i = 0; !phrases.empty() && start < section.Beats(); ++i) {
                const Pattern& pattern = phrases[i % phrases.size()];
                for (const Step& step : pattern.steps) Place(score.tracks.at(track), step, start + step.beat, section);
                // Rounding drops the tiny error that RequireWholeBars lets through, which would
                // otherwise add up.
                start += std::round(pattern.beats);
            }
        }
        score.beats += section.Beats();
    }

    void Place(Track& track, const Step& step, double beat, const Section& section) const {
        // A pattern that overruns the section is cut here, though a note begun in time may ring
        // past the end.
        if (beat >= section.Beats()) return;
        // The small addition puts a beat of 3.9999999 in the second bar, where it belongs.
        const Chord& chord = section.chords[static_cast<size_t>((beat + 1e-6) / kBeatsPerBar)];
        const double start = Swung(score.beats + beat);
        // Both ends are swung, so a note still reaches the next one before the gate shortens it.
        // With a swing of 0.5, sixteenths at 0 and 0.25 start at 0 and 0.375, and last 0.375 and
        // 0.125 beats times the gate.
        const double beats = (Swung(score.beats + beat + step.beats) - start) * track.gate;
        for (const int key : step.Keys(chord, track.octave)) {
            track.notes.push_back({start, beats, key, step.velocity});
            if (track.fifths) track.notes.push_back({start, beats, key + kFifth, step.velocity});
        }
    }

    // Delays every second sixteenth.
    double Swung(double beat) const {
        const double sixteenths = beat * 4;
        return std::abs(std::fmod(sixteenths, 2) - 1) < 1e-6 ? beat + swing / 4 : beat;
    }

    double swing = 0;
    std::map<std::string, Pattern> patterns;
    std::map<std::string, Section> sections;
    // Points into `sections`; null until the first `section` line.
    Section* open = nullptr;
};

}  // namespace

Score ReadScore(const fs::path& file, const std::vector<fs::path>& libraries) {
    ScoreReader reader;
    const auto read = [&](Statement& line) { reader.Read(line); };
    for (const fs::path& library : libraries) ReadStatements(library, read);
    ReadStatements(file, read);
    // A section without chords has no length, so playing nothing but those ends here too.
    if (reader.score.beats == 0) throw std::runtime_error(file.string() + ": plays no section");
    return reader.score;
}

}  // namespace zv::bake
