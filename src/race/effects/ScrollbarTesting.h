// A designer's trial of an endless list: it adds numbered items at whichever end the scroll bar is near.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Slider;

class ScrollbarTesting : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Update() override;
    Node& AddItem();

    Ref<Slider> scrollbar;
    Ref<Node> rect;    // Holds the items.
    PrefabPtr gmaeob;  // An item; its first child is a label.
    float toprange = 0.9f, bottomrange = 0.1f;
    float timeRange = 0.1f;  // Seconds between checks.

    float time = 0;  // Of the next check.
    int numbername = 0;
};

}  // namespace zv
