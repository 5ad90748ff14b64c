#include "cars/VisibleToCamera.h"

#include "cars/CarManagement.h"
#include "engine/scene/Binder.h"

namespace zv {

void VisibleToCamera::Bind(Binder& bind) {
    VisibilityWatcher::Bind(bind);
    bind.Field("management", management);
}

void VisibleToCamera::OnBecameVisible() {
    management->SetIsVisible(true);
}

void VisibleToCamera::OnBecameInvisible() {
    if (management) management->SetIsVisible(false);
}

}  // namespace zv
