// Tracks and events along one stretch of time: the body of an animator's state or of a timeline. For the engine only.
#pragma once

#include <vector>

#include "engine/animation/ClipTrack.h"

namespace zv {

class Clip {
public:
    void Bind(Binder& bind);  // <track>, <event>, length and loop.
    void NoteAuthoredValues();

    float Length() const { return length; }
    float Progress() const;  // 1 at the end; a loop counts on.
    bool IsFinished() const { return finished; }

    void Begin();
    void Advance(float seconds, float amount = 1);
    void Interrupt();
    // Writes the first values of a clip that is left before it has shown, except switches that `next` sets anyway.
    void Skip(const Clip& next);

private:
    struct Cue {
        void Bind(Binder& bind);

        float at = 0;
        SceneCall call;
    };

    std::vector<SceneCall> CuesBetween(float after, float upTo) const;

    std::vector<ClipTrack> tracks;
    std::vector<Cue> cues;
    float length = 0, time = 0;
    bool loop = false, advanced = false, finished = false;
};

}  // namespace zv
