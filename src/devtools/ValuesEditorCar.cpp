// The values editor's test car: the road, the car, its dashboard and the live readout.
#include <fmt/format.h>

#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "devtools/EditorPanels.h"
#include "devtools/ValuesEditor.h"
#include "engine/base/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "race/Map.h"
#include "race/ParallaxScrolling.h"
#include "race/camera/CameraMovement.h"
#include "race/start/Counter.h"

namespace zv {
namespace {

constexpr int kBehindTheOverlays = 1;  // Sibling place of the clock and the dashboard on the canvas.

}  // namespace

void ValuesEditor::SetUpRoad() {
    currentmap = LoadMaps().Get(shipyard);
    clock = AddToCanvas(*clockPrefab, kBehindTheOverlays).Get<Counter>();
    // The mode is set before the reset and the start, so that the clock begins its run as a
    // stopwatch.
    clock->ClockMode(Counter::mode::stopwatch);
    clock->ResetTimer();
    clock->StartTimer();

    ParallaxScrolling::map = currentmap;
    ParallaxScrolling::miles = -1;  // No finish line.
    GameData::UpdateLayers();
    // Has to run before `trackPositions` is read below for the lane count and the lanes
    // themselves.
    currentmap->FindTrackPositons();
    numOfCarsPos = int(currentmap->trackPositions.size());
    track.clear();
    // One track for each lane, in the map's order. `currentLine` is later found as an index into
    // this list, so the order has to stay.
    for (const float lane : currentmap->trackPositions) track.push_back({{0, lane, 0}});

    playerCar = std::make_shared<IngameCars>();
    // Picks a random starting lane; with three lanes the index is 0, 1 or 2. A map without lanes
    // would make `at` throw.
    playerCar->tac = track.at(Random::Below(numOfCarsPos));
    playerCar->isplayer = true;
}

void ValuesEditor::PlaceAndFillCar() {
    buldedcar = editorPannel->selectedType;
    // The car is shared, not cloned: `playerCar`, the view and the controller all point to the
    // definition held in `settingsCars`, so they see the same object.
    playerCar->car = settingsCars.at(buldedcar);

    Node& object = carStn->Instantiate(nullptr, [this](Node& node) { node.SetPosition(playerCar->tac.trackPosition); });
    playerCar->carPlaceIngame = &object;
    playerCar->name = object.name;
    playerCar->SetManager(object.Get<CarManagement>());
    playerCar->controller = object.Get<CarController>();
    CarController& controller = *playerCar->controller;
    controller.HudDisplay.Add(this, &ValuesEditor::DisplayHUDStats);
    controller.nosUpdater.Add(this, &ValuesEditor::NosUpdated);

    requarements = std::make_shared<CarControllerRequarements>();
    requarements->track = track;
    requarements->currentMap = currentmap;
    requarements->rightRegion = rightRegion, requarements->leftRegion = leftRegion;
    requarements->upRegion = upRegion, requarements->downRegion = downRegion;
    requarements->stage = RaceStages::Race;
    requarements->cameraAnimator = cameraAnimator;
    requarements->input = input;
    requarements->isLineSwitchable = true;
    requarements->cameraMovement = cameraMovement;
    playerCar->requarements = requarements;
    // The controller and `playerCar` hold the same requirements object, so a change made through
    // one is seen by the other.
    controller.requarements = requarements;

    CarManagement& view = *playerCar->manager();
    view.car = playerCar->car;
    view.isActivePlayer = true;
    view.lineSwitchable = true;
    controller.car = playerCar->car;
    // `tac` was copied from an entry of `track`, so the search finds it, and its distance from the
    // start is the lane number: the second lane gives 1.
    controller.currentLine = int(std::ranges::find(track, playerCar->tac) - track.begin());

    cameraMovement->player = &object;
    cameraMovement->playerController = &controller;
    cameraMovement->cameraFollowingSpeed = CameraMovement::kLockedOn;  // As on a street: the car stays on screen.
    // The category's number is the index into `huds`, so that list must keep the order tuner,
    // muscle, exotic. The choice is stored on the car, and a later build of the same car reuses
    // it.
    if (!playerCar->car->HUD) playerCar->car->HUD = huds.at(std::size_t(playerCar->car->carType));
    hudInstance = &AddToCanvas(*playerCar->car->HUD, kBehindTheOverlays);

    view.ChangeSortingLayer("car5");
    // The car, lane and requirements are handed over above before these calls put them to use. As
    // in `BuildCar`, the car is created before the controller is set up.
    view.CreateCar();
    controller.SetEnabled(true);
    controller.SetUp();
}

// The controller is set up again after the redraw, so that the new model drives with its own tyres and nitrous.
void ValuesEditor::BuildCar() {
    // The build button can be pressed while start-up still waits for the database, when there is
    // no car to change.
    if (!playerCar || !playerCar->controller) return;
    const CarPtr definition = settingsCars.at(editorPannel->selectedType);
    // All three holders change together; otherwise the view would draw one car while the
    // controller drove another.
    playerCar->car = playerCar->manager()->car = playerCar->controller->car = definition;
    // The new model starts in neutral, since the old gear number may not exist in its gear list.
    playerCar->controller->currentGear = playerCar->controller->currentGearTemp = 0;
    playerCar->manager()->CreateCar();
    playerCar->controller->SetUp();

    // The dashboard belongs to the previous car and is replaced, or two would lie on the canvas.
    if (hudInstance) hudInstance->Destroy();
    // Set before `UpdateBuildBtn`, which compares it with the selection to choose the button's
    // colour.
    buldedcar = editorPannel->selectedType;
    if (!definition->HUD) definition->HUD = huds.at(std::size_t(definition->carType));
    hudInstance = &AddToCanvas(*definition->HUD, kBehindTheOverlays);
    UpdateBuildBtn();
}

void ValuesEditor::UpdateBuildBtn() {
    // The button shows whether the selected model is the one on the road, so this has to be called
    // again when either changes.
    if (editorPannel) buildBtnImage->SetColor(buldedcar == editorPannel->selectedType ? carbuldedColor : carnotBuldedColor);
}

void ValuesEditor::ChangeScene(const std::string& sceneName) {
    SceneLoader::ChangeScene(sceneName);
}

Node& ValuesEditor::AddToCanvas(const Prefab& prefab, int siblingIndex) {
    Node& added = prefab.Instantiate(&*canvasTrans);
    added.SetSiblingIndex(siblingIndex);
    return added;
}

void ValuesEditor::Update() {
    ShowReadout();
}

// A gear outside the list, as while the gear count is being changed, skips the frame.
void ValuesEditor::ShowReadout() {
    // `Update` can run before `StartUp` has placed the car.
    if (!playerCar || !playerCar->controller || !playerCar->car) return;
    const CarController& controller = *playerCar->controller;
    const std::vector<Gears::Gear>& gears = playerCar->car->gearSet.gears;
    if (controller.currentGear < 0 || controller.currentGear >= int(gears.size())) return;
    // Gear 0 is neutral and has an entry of its own in the list, so the gear number is the index
    // without an offset: gear 3 reads `gears[3]` and shows "3".
    const Gears::Gear& gear = gears[std::size_t(controller.currentGear)];
    const std::string shown = controller.currentGear == 0 ? "N" : std::to_string(controller.currentGear);
    // Engine speed and road speed are the controller's live values; torque and top speed are the
    // gear's settings, so an edit to the gear shows here at the next frame.
    logTable->UpdateValues(controller.engineRPM, controller.carSpeedInKmph, shown, gear.torque, gear.speed);
}

}  // namespace zv
