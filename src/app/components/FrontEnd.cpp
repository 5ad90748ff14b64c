#include "app/Components.h"
#include "core/EventsButton.h"
#include "engine/scene/Registry.h"
#include "frontend/tutorial/SelectedGlow.h"
#include "frontend/tutorial/Tutorial.h"

namespace zv {

void RegisterFrontEndComponents() {
    Registry::Add<EventsButton>("EventsButton");
    Registry::AddKind("events-button", {"RectTransform", "Image", "EventsButton"});
    Registry::Add<SelectedGlow>("SelectedGlow");
    Registry::Add<Tutorial>("Tutorial");
}

}  // namespace zv
