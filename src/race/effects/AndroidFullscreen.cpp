/*
 * Sets a request flag in the runtime at the start and whenever the app regains focus; it changes
 * no window itself.
 */
#include "race/effects/AndroidFullscreen.h"

#include "engine/Runtime.h"
#include "engine/scene/Binder.h"

namespace zv {

void AndroidFullscreen::Bind(Binder& bind) {
    bind.Action("SetFullscreen", this, &AndroidFullscreen::SetFullscreen);
}

void AndroidFullscreen::SetFullscreen() {
    Runtime::Current().fullscreenRequested = true;
}

void AndroidFullscreen::OnApplicationFocus(bool focused) {
    if (focused) SetFullscreen();
}

}  // namespace zv
