/*
 * At most once per timeRange the bar's value is compared with two thresholds, and a value beyond
 * either makes one more copy of the item prefab under rect.
 */
#include "race/effects/ScrollbarTesting.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace zv {

void ScrollbarTesting::Bind(Binder& bind) {
    bind.Field("scrollbar", scrollbar);
    bind.Field("rect", rect);
    bind.Field("gmaeob", gmaeob);
    bind.Field("toprange", toprange);
    bind.Field("bottomrange", bottomrange);
    bind.Field("timeRange", timeRange);
}

void ScrollbarTesting::Update() {
    if (Time::Now() <= time) return;
    const float val = scrollbar->GetValue();
    if (val < bottomrange) AddItem();
    // At the top end the new item is moved ahead of its siblings, so the numbers follow the order
    // of creation, not the position in the list.
    if (val > toprange) AddItem().SetSiblingIndex(0);
    time = Time::Now() + timeRange;
}

Node& ScrollbarTesting::AddItem() {
    Node& item = gmaeob->Instantiate(&*rect);
    item.name = std::to_string(numbername++);
    item.Child(0).Get<Label>()->SetText(item.name);
    return item;
}

}  // namespace zv
