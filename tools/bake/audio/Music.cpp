/*
 * Plays a score through FluidSynth and mixes it to stereo. Each track is rendered alone over the
 * full length, brought to its level and added to the Buses: the dry mix and two mono sends. Once
 * all tracks are in, reverb and echo are made from the sends for each channel, followed by offset
 * removal, fade, the wrap of a loop and mastering. The buffers are longer than the piece by a
 * tail, which gives the last notes room to ring.
 */
#include "bake/audio/Music.h"

#include <fluidsynth.h>

#include <memory>
#include <mutex>

#include "bake/Files.h"

namespace zv::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr float kMusicDecibels = -17.5f;
constexpr double kLoopTailSeconds = 4;
constexpr double kEndingSeconds = 1.2;
// At 120 beats a minute the echoes come after 0.375 and 0.25 seconds.
constexpr double kEchoBeats[] = {0.75, 0.5};  // Left and right.
constexpr double kPumpAttackBeats = 0.02;
constexpr double kPumpReleaseBeats = 0.22;

class Synthesiser {
public:
    Synthesiser() {
        // The library sets itself up in the first call, which must not be made by two threads at once.
        static std::mutex setUp;
        const std::scoped_lock lock(setUp);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);  // Decodes only what is played.
        // Reverb and echo are added in RenderMusic, so the synthesiser's own effects would come on
        // top of them.
        for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings.get(), off, 0);
        }
        synth.reset(new_fluid_synth(settings.get()));
        font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
        if (font == FLUID_FAILED) throw std::runtime_error(fmt::format("{}: cannot be loaded", kSoundFont));
    }

    Recording Play(const Track& track, double beatSeconds, size_t frames) {
        // The synthesiser is reused from track to track, and voices still ringing would leak into
        // the next stem.
        fluid_synth_all_sounds_off(synth.get(), 0);
        if (fluid_synth_program_select(synth.get(), 0, font, track.bank, track.program) == FLUID_FAILED) {
            throw std::runtime_error(fmt::format("bank {} has no program {}", track.bank, track.program));
        }
        Recording stem(2, Signal(frames));
        size_t done = 0;
        // A note takes effect at the point rendered so far, so the sound up to an event must be
        // written before the event is sent. Notes of a chord share a frame, and for the later ones
        // there is nothing to render.
        const auto renderUpTo = [&](size_t frame) {
            if (frame <= done) return;
            fluid_synth_write_float(synth.get(), static_cast<int>(frame - done), &stem[0][done], 0, 1, &stem[1][done],
                                    0, 1);
            done = frame;
        };
        for (const auto& [frame, velocity, key] : Events(track, beatSeconds)) {
            // Events past the end are held to the last frame and so add no sound.
            renderUpTo(std::min(frame, frames));
            fluid_synth_noteon(synth.get(), 0, key, velocity);
        }
        renderUpTo(frames);
        return stem;
    }

private:
    // Frame, velocity and key, in order of time. Velocity 0 releases a key, and so comes before a new stroke.
    static std::vector<std::tuple<size_t, int, int>> Events(const Track& track, double beatSeconds) {
        std::vector<std::tuple<size_t, int, int>> events;
        WhiteNoise touch;
        for (const Note& note : track.notes) {
            const int velocity = note.velocity + static_cast<int>(5 * touch.Next());  // No player is perfectly even.
            events.emplace_back(Frames(note.beat * beatSeconds), velocity, note.key);
            events.emplace_back(Frames((note.beat + note.beats) * beatSeconds), 0, note.key);
        }
        std::ranges::sort(events);
        return events;
    }

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    // Must stay declared after `settings`: members are destroyed in reverse, and the synthesiser
    // has to go before the settings it was made with.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    int font;
};

// Dips the level just after each beat and lets it recover. The dip is deepest after 0.02 beats, at
// 0.91 of `depth`, so a depth of 0.5 leaves a gain of 0.54; half a beat in, it is back to 0.95.
// The short attack avoids a click.
void Pump(Signal& signal, float depth, double beatSeconds) {
    for (size_t i = 0; i < signal.size(); ++i) {
        const double sinceBeat = std::fmod(static_cast<double>(i) / kSampleRate / beatSeconds, 1);
        const double duck = std::exp(-sinceBeat / kPumpReleaseBeats) * std::min(1.0, sinceBeat / kPumpAttackBeats);
        signal[i] *= 1 - depth * static_cast<float>(duck);
    }
}

// The dry mix, and what is sent from it to the two effects.
struct Buses {
    explicit Buses(size_t frames) : dry(2, Signal(frames)), hall(frames), echo(frames) {}

    // Instruments differ widely in level, so each is measured first and the score's levels mean what they say.
    void Take(Recording stem, const Track& track, double beatSeconds) {
        // Loudness throws for a silent stem, so a track without audible notes stops the bake. It
        // is measured before the pumping, which therefore lowers the track's final level.
        const float gain = Gain(track.level) / Loudness(stem);
        // Keeps the summed power constant: pan 0 gives 1 and 1, pan 0.5 gives 0.71 and 1.22. Pan
        // must lie within -1..1, or a root turns into NaN.
        const float sides[] = {std::sqrt(1 - track.pan), std::sqrt(1 + track.pan)};
        for (size_t channel = 0; channel < stem.size(); ++channel) {
            if (track.pump > 0) Pump(stem[channel], track.pump, beatSeconds);
            Add(dry[channel], stem[channel], gain * sides[channel]);
            // Half of each channel makes a mono average, so the sends ignore the pan.
            Add(hall, stem[channel], gain * track.reverb / 2);
            Add(echo, stem[channel], gain * track.echo / 2);
        }
    }

    Recording dry;
    Signal hall, echo;
};

}  // namespace

Recording RenderMusic(const Score& score) {
    // Tempo is in beats a minute: 120 gives 0.5 seconds.
    const double beatSeconds = 60 / score.tempo;
    const size_t length = Frames(score.beats * beatSeconds);
    const size_t tail = Frames(score.loops ? kLoopTailSeconds : kEndingSeconds);

    Synthesiser synthesiser;
    Buses buses(length + tail);
    for (const auto& entry : score.tracks) {
        const Track& track = entry.second;
        Blaming("track " + entry.first,
                [&] { buses.Take(synthesiser.Play(track, beatSeconds, length + tail), track, beatSeconds); });
    }
    for (size_t channel = 0; channel < buses.dry.size(); ++channel) {
        Signal& signal = buses.dry[channel];
        Add(signal, Reverberate(buses.hall, channel), 1);
        Add(signal, Echo(buses.echo, Frames(kEchoBeats[channel] * beatSeconds)), 1);
        RemoveOffset(signal);
        // Covers exactly the frames past `length`, so the piece itself is untouched. It must come
        // before Wrap, or the tail's cut end would be heard inside the loop.
        FadeOut(signal, tail);
        if (score.loops) Wrap(signal, length);
    }
    // Comes last because wrapping adds to the level. One gain serves both channels, which keeps
    // their balance.
    Master(buses.dry, kMusicDecibels);
    return buses.dry;
}

}  // namespace zv::bake
