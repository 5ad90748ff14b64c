/*
 * Lays the player's cars and the stock out in one row and slides a few reused views along it.
 * `FillSelectedCars` builds the row and the section starts, `stagedCar` is the index into it that
 * arrows, tabs and links change, and `Stage` puts that car on a view and refreshes the buttons and
 * details. A pressed tab starts a task that takes the same single steps as an arrow, while
 * `Update` eases the parent node towards `currentPos`. The row must hold a car before anything is
 * staged.
 */
#include "cars/CarManagement.h"
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "garage/dealership/DealerShip.h"
#include "online/DeepLinkManager.h"

namespace zv {
namespace {

constexpr float kEasingRate = 2;     // Of the remaining way, per second.
constexpr float kWalkPause = 0.05f;  // Seconds between the steps of a tab's walk.
constexpr int kOwnedMarker = 1, kImpoundMarker = 2;

Node& HolderOf(const Ref<CarManagement>& view) {
    return *view->GetNode().Parent();
}

}  // namespace

void DealerCarousel::BindCarousel(Binder& bind) {
    bind.Field("carManagements", carManagements);
    bind.Field("carParent", carParent);
    bind.Field("differanceBetweencars", differanceBetweencars);
    bind.Field("carwheels", carwheels);
    bind.Field("wheelspinningSpeed", wheelspinningSpeed);
    bind.Field("buttons", buttons);
    bind.Field("tabs", tabs);
    bind.Field("selectedColor", selectedColor);
}

void DealerShip::FillSelectedCars(std::span<const CarModel> onlythis) {
    const GameData& game = *GameData::gameData;
    selectedCarswithType.clear();
    for (const CarPtr& car : game.garageSpaces) {
        // With `goToDealership` set the owned cars stay out, so `Tuner` starts at 0 as well.
        if (car && !game.goToDealership) selectedCarswithType.push_back(car);
    }
    // Same order as `Section`, so the starts never fall and `SetButtons` can search them. With 2
    // owned, 5 tuner and 3 muscle cars they are 0, 2, 7 and 10.
    for (const auto& [section, models] :
         {std::pair(Tuner, &Collection::Tuner), {Muscle, &Collection::Muscle}, {Exotic, &Collection::Exotic}}) {
        sectionStarts[section] = int(selectedCarswithType.size());
        for (const CarModel model : *models) {
            if (onlythis.empty() || std::ranges::count(onlythis, model) > 0) {
                selectedCarswithType.push_back(game.stockCarCondition.Get(model));
            }
        }
    }
    // The row may have become shorter since the index was last set.
    stagedCar = ClampInt(stagedCar, 0, int(selectedCarswithType.size()) - 1);
    SetButtons();
}

// A link's car is taken at the first placement, whatever it asks: the start resets the index too.
void DealerShip::SetCars([[maybe_unused]] bool resetIndex) {
    // A walk left running would keep stepping towards a position chosen before the reset.
    StopWalk();
    stagedCar = 0;
    if (std::exchange(DeepLinkManager::hasCarIndex, false)) {
        stagedCar = ClampInt(DeepLinkManager::CarIndex, 0, int(selectedCarswithType.size()) - 1);
    }
    Stage(currentTransformSelected);
    UpdateCarSlots();
}

void DealerShip::MoveRightAndLeft(int dir) {
    if (stagedCar + dir < 0 || stagedCar + dir >= std::ssize(selectedCarswithType)) return;
    const int viewCount = int(carManagements.size());
    // Adding the count keeps the remainder from going negative: from view 0 to the left, (0 - 1 +
    // 3) % 3 is 2.
    const int next = (currentTransformSelected + dir + viewCount) % viewCount;
    const Vec3 spacing{differanceBetweencars * float(dir), 0, 0};
    HolderOf(carManagements[next]).SetPosition(HolderOf(carManagements[currentTransformSelected]).Position() + spacing);
    // The parent travels against the step, which brings the newly placed holder to where the last
    // one stood.
    currentPos -= spacing;
    currentTransformSelected = next;
    // Has to change before `Stage`, which reads the car through this index.
    stagedCar += dir;
    Stage(next);
}

void DealerShip::Stage(int view) {
    const Node& holder = HolderOf(carManagements[view]);
    holder.Child(0).SetActive(true);
    holder.Child(kOwnedMarker).SetActive(StagedCarIsOwned() && !StagedCar()->isImpounded);
    holder.Child(kImpoundMarker).SetActive(StagedCar()->isImpounded);

    carManagements[view]->SetInitialData();
    carManagements[view]->ShowParked(StagedCar());
    SetButtons();
    ShowDetails();
}

void DealerShip::SetButtons() {
    buttons[0]->SetActive(stagedCar + 1 < std::ssize(selectedCarswithType));
    buttons[1]->SetActive(stagedCar > 0);
    if (!changeCarFromButton) return;
    // The last section that starts at or before the car. With starts 0, 2, 7, 10 and car 7, the
    // first greater start is at index 3, so the section is 2, `Muscle`. Of sections sharing a
    // start the last one wins, which skips empty ones.
    const auto after = std::ranges::upper_bound(sectionStarts, stagedCar);
    SelectSection(Section(after - sectionStarts.begin() - 1), false);
}

void DealerShip::SelectMuscle(bool fromButton) {
    if (sectionStarts[Muscle] == sectionStarts[Exotic]) return Notices::Show("what", "dealer.all-muscle");
    SelectSection(Muscle, fromButton);
}

void DealerShip::SelectSection(Section section, bool fromButton) {
    // During a walk `SetButtons` returns early, so the pressed tab and its stage stay put while
    // other sections' cars pass.
    changeCarFromButton = !fromButton;
    for (const Ref<Node>& tab : tabs) {
        tab->Require("Selected").SetActive(tab == tabs[section]);
        tab->Require("Text").Get<Graphic>()->SetColor(tab == tabs[section] ? selectedColor : Color::white);
    }
    SetState(section == Owned ? DealerShipStage::Sell : DealerShipStage::Purchase);
    if (fromButton) RestartTask(runningCorutine, NextEnumarator(sectionStarts[section]));
}

Task DealerShip::NextEnumarator(int position) {
    position = std::min(position, int(selectedCarswithType.size()) - 1);  // An empty last section starts past the end.
    while (stagedCar != position) {
        MoveRightAndLeft(position > stagedCar ? 1 : -1);
        co_await Seconds(kWalkPause);
    }
    StopWalk();
}

void DealerShip::StopWalk() {
    runningCorutine.Stop();
    // Set before `SetButtons`, so that the tab and the stage catch up with the car where the walk
    // ended.
    changeCarFromButton = true;
    SetButtons();
}

void DealerShip::Update() {
    carParent->SetPosition(Lerp(carParent->Position(), currentPos, kEasingRate * Time::Delta()));
    // Taken from the position rather than added up, so the wheels slow, stop and turn back with
    // the parent.
    const float degrees = -carParent->Position().x * wheelspinningSpeed;
    for (const Ref<CarManagement>& view : carManagements) {
        for (const std::string& wheel : carwheels) view->Layer(wheel).trans->SetLocalRotation(degrees);
    }
}

}  // namespace zv
