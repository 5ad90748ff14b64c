/*
 * Passes changes of visibility on to the CarManagement found among the node's parents when the
 * node is built.
 */
#include "cars/VisibleToCamera.h"

#include "cars/CarManagement.h"
#include "engine/scene/Node.h"

namespace zv {

void VisibleToCamera::OnBuilt() {
    management = GetNode().GetInParents<CarManagement>();
}

void VisibleToCamera::OnBecameVisible() {
    management->SetIsVisible(true);
}

void VisibleToCamera::OnBecameInvisible() {
    if (management) management->SetIsVisible(false);
}

}  // namespace zv
