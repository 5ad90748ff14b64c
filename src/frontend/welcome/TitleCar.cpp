/*
 * Clones the preset of the bound model at start, gives it one design for each visual part kind,
 * paints it and hands it to the view to park.
 */
#include "frontend/welcome/TitleCar.h"

#include "cars/CarFactory.h"
#include "cars/CarManagement.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"

namespace zv {

void TitleCar::Bind(Binder& bind) {
    std::vector<std::string_view> models;
    for (int i = 0; i < kCarModelCount; ++i) models.push_back(ToString(static_cast<CarModel>(i)));
    bind.Enum("model", model, std::move(models));
    bind.Field("view", view);
    bind.Field("kit", kit);
    bind.Field("paint", paint);
}

void TitleCar::Start() {
    const CarPtr car = CarFactory::GetPresetCarClone(model);
    for (const CarParts kind : Car::visual) {
        const PartList& designs = GameData::gameData->collection.carData2.Get(model).GetAllOfType(kind);
        // Rims are left out. A kind with only 2 designs is skipped for kit 2, which keeps the
        // index in range.
        if (kind != CarParts::Rims && kit < std::ssize(designs)) car->AddPart(designs[kit]->Clone());
    }
    car->ChangeAllColour(paint);
    view->ShowParked(car);
}

}  // namespace zv
