/*
 * Moves a set of tracks and timed calls along one clock. After Begin has rewound it, Advance adds
 * the seconds, writes the tracks at the new position and then raises the calls it passed.
 * Interrupt and Skip handle a clip that is left early, and tell by `advanced` whether it has shown
 * at all.
 */
#include "engine/animation/Clip.h"

namespace zv {

void Clip::Cue::Bind(Binder& bind) {
    bind.Field("at", at);
    bind.Field("call", call);
}

void Clip::Bind(Binder& bind) {
    bind.Field("length", length);
    bind.Field("loop", loop);
    bind.Custom("track",
                [this](const Value& value) { length = std::max(length, tracks.emplace_back(value).Length()); });
    bind.Custom("event", [this](const Value& value) {
        ReadValue(value, cues.emplace_back());
        length = std::max(length, cues.back().at);
    });
}

void Clip::NoteAuthoredValues() {
    for (ClipTrack& track : tracks) track.NoteAuthoredValue();
}

float Clip::Progress() const {
    // A clip without length counts as complete after its first Advance, since there is nothing to
    // divide by.
    return length > 0 ? time / length : float(advanced);
}

void Clip::Begin() {
    time = 0;
    advanced = finished = false;
    for (ClipTrack& track : tracks) track.Begin();
}

void Clip::Advance(float seconds, float amount) {
    if (finished) return;
    const bool loops = loop && length > 0;
    // The first step looks back to -1, not 0, because CuesBetween leaves out its lower bound and
    // would miss a cue at 0.
    const float before = std::exchange(advanced, true) ? time : -1;
    time += std::max(seconds, 0.0f);
    finished = !loops && time >= length;

    // Gathered first: a track or a call may switch the node off, and the rest of this frame must still happen.
    const std::vector<SceneCall> due = CuesBetween(before, time);
    const float position = loops ? Repeat(time, length) : time;
    for (ClipTrack& track : tracks) track.Write(position, amount);
    for (const SceneCall& call : due) Guarded("an animation event", call);
}

std::vector<SceneCall> Clip::CuesBetween(float after, float upTo) const {
    std::vector<SceneCall> due;
    for (const Cue& cue : cues) {
        // Finds the latest lap that has reached the cue: with length 2, a cue at 0.5 and `upTo`
        // 4.7, floor(4.2 / 2) = 2 laps put it at 4.5.
        const float laps = loop && length > 0 ? std::max(0.0f, std::floor((upTo - cue.at) / length)) : 0;
        const float at = cue.at + laps * length;
        if (at > after && at <= upTo) due.push_back(cue.call);
    }
    return due;
}

void Clip::Interrupt() {
    if (finished || !advanced) return;
    for (ClipTrack& track : tracks) track.Interrupt();
}

void Clip::Skip(const Clip& next) {
    if (advanced) return;
    for (ClipTrack& track : tracks) {
        const auto same = [&](const ClipTrack& other) { return track.HasSameTarget(other); };
        if (track.Blends() || std::ranges::none_of(next.tracks, same)) track.Write(0, 1);
    }
}

}  // namespace zv
