// Makes the words of the label on this node wobble, and runs a rainbow through them.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Label;

class TextEffects : public Component {
public:
    static Vec2 Wobble(float time);  // In UI pixels.

private:
    void Awake() override;
    void Update() override;

    Ref<Label> textMesh;
};

}  // namespace zv
