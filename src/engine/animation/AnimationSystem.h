// Advances the enabled animators and timelines once a frame. For the engine only.
#pragma once

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"

namespace zv {

class AnimationSystem : public System {
public:
    template <class Player>
    void Add(Player& player) {
        advance.Add(&player, &Player::Advance);
    }
    void Remove(const Component& player) { advance.RemoveAll(&player); }

    void Animate() override { advance(); }

private:
    Event<> advance;
};

}  // namespace zv
