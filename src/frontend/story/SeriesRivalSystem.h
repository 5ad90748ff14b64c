// What a story series adds to its panel: the cars that beaten rivals give, the room in the garage for them, the
// series' music and the showroom camera's pose while the series is on show.
#pragma once

#include "core/model/Rival.h"
#include "engine/scene/Component.h"

namespace zv {

class MainMenu;

class SeriesRivalSystem : public Component {
public:
    void Bind(Binder& bind) override;

    // The garage, counted at each call: a gift fills a slot.
    static int numofownedCars();
    static int numofspaces();  // Bought slots.
    static int numofEmptySpaces() { return numofspaces() - numofownedCars(); }

    void RivalLockedUnlocked();  // The second series' lock rule.
    void DisableNoClickImg();    // The overlay goes 2 s later.
    void DisableObj();

protected:
    // A clone of the rival's stock model, named after the rival, in the first free bought slot; null when there is none.
    CarPtr ParkRivalCar(Rival& rival);

    Ref<Node> noClickImageObj, carNotificationObj;
    Ref<MainMenu> menu;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class SeriesTwoRivalSystem : public SeriesRivalSystem {
public:
    void RivalCarGiving(const RivalPtr& rival);
};

class SeriesThreeRivalSystem : public SeriesRivalSystem {
public:
    void RivalCarGivingStoryTwo(const RivalPtr& rival);
};

}  // namespace zv
