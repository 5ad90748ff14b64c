/*
 * Joins a car record to its scene objects: SetManager needs a live view, Position a set
 * carPlaceIngame.
 */
#include "race/RaceTypes.h"

#include "cars/CarManagement.h"
#include "engine/scene/Node.h"

namespace zv {

void IngameCars::SetManager(const Ref<CarManagement>& view) {
    h_manager = view;
    view->ingameCar = this;
}

Vec3 IngameCars::Position() const {
    return carPlaceIngame->Position();
}

}  // namespace zv
