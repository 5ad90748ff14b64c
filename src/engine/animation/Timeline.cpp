/*
 * Plays one clip on the game or the real clock for as long as `playing` is set. The component is
 * registered with the AnimationSystem while enabled, and both the frame step and Finish go through
 * AdvanceBy, which detects the end.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Clip.h"
#include "engine/time/Time.h"

namespace zv {

Timeline::Timeline() : clip(std::make_unique<Clip>()) {}

Timeline::~Timeline() = default;

void Timeline::Bind(Binder& bind) {
    clip->Bind(bind);
    bind.Field("playOnEnable", playOnEnable);
    bind.Enum("clock", realClock, {"game", "real"});
    bind.Action("Play", this, &Timeline::Play);
    bind.Action("Stop", this, &Timeline::Stop);
    bind.Action("Finish", this, &Timeline::Finish);
    bind.Signal("stopped", Stopped);
}

void Timeline::Play() {
    clip->Begin();
    playing = true;
}

void Timeline::Stop() {
    // Clearing the flag first means a second Stop raises nothing, and a listener may call Play
    // again.
    if (std::exchange(playing, false)) Stopped();
}

void Timeline::Finish() {
    // A whole length is enough from any position, as the clip clamps nothing but negative steps.
    AdvanceBy(Duration());
}

float Timeline::Duration() const {
    return clip->Length();
}

void Timeline::OnBuilt() {
    clip->NoteAuthoredValues();
}

void Timeline::OnEnable() {
    Runtime::Get<AnimationSystem>().Add(*this);
    if (playOnEnable) Play();
}

void Timeline::OnDisable() {
    Runtime::Get<AnimationSystem>().Remove(*this);
    // Ends the playback without raising Stopped.
    playing = false;
}

void Timeline::Advance() {
    AdvanceBy(realClock ? Time::RealDelta() : Time::Delta());
}

void Timeline::AdvanceBy(float seconds) {
    if (!playing) return;
    clip->Advance(seconds);
    if (!clip->IsFinished()) return;
    playing = false;
    Stopped();  // Also when its last key switched the node off.
}

}  // namespace zv
