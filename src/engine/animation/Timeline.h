// Plays one authored sequence of tracks and events.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace zv {

class Clip;

class Timeline : public Component {
public:
    Timeline();
    ~Timeline() override;
    void Bind(Binder& bind) override;

    void Play();    // From the start.
    void Stop();    // Where it is.
    void Finish();  // Jumps to the end, raising the events on the way.
    bool IsPlaying() const { return playing; }
    float Duration() const;

    Event<> Stopped;  // At the end, or on `Stop`.

protected:
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    void Advance();
    void AdvanceBy(float seconds);

    std::unique_ptr<Clip> clip;
    bool playing = false, playOnEnable = false, realClock = false;
};

}  // namespace zv
