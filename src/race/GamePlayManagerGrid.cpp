// The lanes, the grids, and the making of every car.
#include "cars/CarController.h"
#include "cars/CarFactory.h"
#include "cars/CarManagement.h"
#include "cars/CarSoundManager.h"
#include "core/Extension.h"
#include "engine/animation/Animator.h"
#include "engine/input/PlayerInput.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "race/GamePlayManager.h"
#include "race/Map.h"
#include "race/RaceKind.h"
#include "race/RaceRules.h"
#include "race/camera/CameraMovement.h"
#include "race/camera/SnapShotCamera.h"
#include "race/hud/HudUpdater.h"
#include "race/start/RacingFee.h"
#include "race/start/TyreHeat.h"

namespace zv {
namespace {

constexpr float kNoSpeedLimit = 70000;  // Km/h.
constexpr float kFarLaneScale = 0.864f;
constexpr float kCruiseSpread = 300;  // World units either way.
constexpr int kDashboardPlace = 1;    // Among its siblings.

// Fills in the lane only; the car, its object and its components are added by PlaceAndFillCar, so
// they must not be used before that.
CarRecord NewRecord(const Track& lane) {
    auto record = std::make_shared<IngameCars>();
    record->tac = lane;
    return record;
}

}  // namespace

void GamePlayManager::BindGrid(Binder& bind) {
    bind.Field("carSten", carSten);
    bind.Field("playerEffects", playerEffects);
    bind.Field("allcarsTransform", allcarsTransform);
    bind.Field("raceStartPos", raceStartPos);
    bind.Field("spawnOnlyPlayer", spawnOnlyPlayer);
    bind.Field("input", input);
    bind.Field("rightRegion", rightRegion);
    bind.Field("leftRegion", leftRegion);
    bind.Field("upRegion", upRegion);
    bind.Field("downRegion", downRegion);
}

void GamePlayManager::FindCarPlaceingPositions() {
    // Emptied first so that a second call does not double the lanes. Their order is the map's, and
    // the grids below pick lanes by index.
    track.clear();
    for (const float y : CurrentMap->trackPositions) track.push_back({{0, y, 0}});
    numOfCarsPos = int(track.size());
}

// Expects FindCarPlaceingPositions to have run and found at least two lanes; at() throws
// otherwise. The opponent takes the first lane and the player the second.
void GamePlayManager::SetAllPlayersInstartingPos() {
    enemyplayerCar = NewRecord(track.at(0));
    enemyplayerCar->isEnemy = true;
    ingameCarsLst = {enemyplayerCar};
    playerCar = NewRecord(track.at(1));
    playerCar->isplayer = true;
    cameraMovement->offset = CameraMovement::kRoadOffset;
}

void GamePlayManager::SetALLPlayersInStreet(int enemyNum) {
    const bool fromGrid = RaceKind::IsTouge() || RaceKind::IsDelivery();
    // On a road of four lanes the player gets index 3 and the opponent, below, index 2. In other
    // kinds of race the player's lane is drawn at random.
    playerCar = NewRecord(fromGrid ? track.at(numOfCarsPos - 1) : Random::Pick(track));
    playerCar->isplayer = true;
    ingameCarsLst.clear();
    if (spawnOnlyPlayer) return;

    for (int i = 0; i < numofCars; ++i) ingameCarsLst.push_back(NewRecord(Random::Pick(track)));
    // The opponent is the first of the traffic records, not an extra one, so numofCars must be at
    // least 1 here. It gives up its random lane for a place on the grid.
    if (enemyNum == 1) {
        enemyplayerCar = ingameCarsLst.at(0);
        enemyplayerCar->isEnemy = true;
        enemyplayerCar->tac = track.at(numOfCarsPos - 2);
    }
}

void GamePlayManager::PlaceAndFillCar() {
    // Made before any car, because CreateCarObject hands this same object to each of them and
    // CopyStage later updates the stage in it.
    requarements = std::make_shared<CarControllerRequarements>(
        CarControllerRequarements{track, CurrentMap, rightRegion, leftRegion, upRegion, downRegion, stage,
                                  cameraAnimator, input, isLineSwitchable, playerAchievementLogs, cameraMovement});
    // The player comes first: the choice of an opponent's car and the places along the street are
    // worked out from the player's.
    PlacePlayer();
    if (spawnOnlyPlayer) {
        ingameCarsLst.clear();
        enemyplayerCar = nullptr;
    }
    int number = 0;
    for (const CarRecord& record : ingameCarsLst) PlaceOther(*record, ++number);

    if (enemyplayerCar) {
        perfPointsValue = RaceRules::PerformancePoints(enemyplayerCar->car->topspeed);
        perfPointsText->SetText(std::to_string(perfPointsValue));
    }
}

// Needs record.car and the lane to be set already. It only links things up, so callers can still
// add listeners, move the object or set gears before StartCar.
void GamePlayManager::CreateCarObject(IngameCars& record) {
    Node& object = carSten->Instantiate(&*allcarsTransform);
    object.SetPosition(record.tac.trackPosition);
    record.name = object.name;
    record.carPlaceIngame = &object;
    record.SetManager(object.Get<CarManagement>());
    record.controller = object.Get<CarController>();
    record.carSoundManager = object.Get<CarSoundManager>();
    record.requarements = requarements;

    CarManagement& view = *record.manager();
    view.car = record.car;
    view.isActivePlayer = record.isplayer;
    view.gamePlayManager = this;
    view.lineSwitchable = true;
    view.VisibiltyAction.Add(this, &GamePlayManager::InScreenCarsAndOut);

    CarController& controller = *record.controller;
    controller.car = record.car;
    controller.requarements = requarements;
    controller.isenemy = record.isEnemy;
    // The controller knows its lane by index in track, so the record's lane must be one of those
    // found there.
    controller.currentLine = Extension::findIndex(track, record.tac);
}

void GamePlayManager::StartCar(IngameCars& record) {
    record.manager()->CreateCar();
    record.controller->SetEnabled(true);
    record.controller->SetUp();
}

void GamePlayManager::PlacePlayer() {
    const GameData& game = *GameData::gameData;
    // In a car delivery the player drives the car to be delivered instead of their own.
    playerCar->car = RaceKind::IsDelivery(TimeAttackType::CarDelivery) ? selectedCar : game.SelectedCar();
    if (!playerCar->car) throw std::runtime_error("a race needs a selected car");
    CreateCarObject(*playerCar);

    CarController& controller = *playerCar->controller;
    controller.HudDisplay.Add(this, &GamePlayManager::DisplayHUDStats);
    controller.nosUpdater.Add(this, &GamePlayManager::NosUpdated);
    controller.Feedbacks.Add(this, &GamePlayManager::FeedBackUpdate);
    // Lane changes are passed on only while the touge lesson has yet to be played.
    if (!game.gameInitialSettings.tougeRaceTutorialPlayed) {
        controller.LineChangeTrigger.Add(this, &GamePlayManager::ChangeLineTrigger);
    }
    // An automatic starts in first gear, while a manual waits in 0 for the player to shift.
    controller.currentGear = game.manualAuto == ManualAuto::Auto ? 1 : 0;
    // The burnout meter must exist by now in these races, or there is nothing to take the
    // component from.
    if (RaceKind::IsDragLike()) controller.tyreHeatMeter = burnOutMeterIngame->GetNode().Get<TyreHeat>();

    cameraMovement->player = snapShotCamera->player = playerCar->carPlaceIngame;
    cameraMovement->playerController = &controller;
    // Before StartCar, so that the controller already has its shift animators when it is set up.
    CreateDashboard();

    playerCar->manager()->ChangeSortingLayer("car5");
    StartCar(*playerCar);
    playerEffects->Instantiate(&*playerCar->carPlaceIngame);
    startPos = playerCar->Position();
    playerCar->car->CalculateAllSpecs();
    // The car's top speed sets the highest police tier. A car delivery leaves that ceiling alone,
    // as the car is not the player's own.
    if (!RaceKind::IsDelivery(TimeAttackType::CarDelivery)) InitializePoliceHeat(playerCar->car->topspeed);
}

void GamePlayManager::CreateDashboard() {
    HudsInScreen = &AddToScreen(*playerCar->car->HUD);
    HudsInScreen->SetSiblingIndex(kDashboardPlace);
    hudUpdater = HudsInScreen->Get<HudUpdater>();
    playerCar->controller->shiftUpAnimator = hudUpdater->shiftUpAnimator;
    playerCar->controller->shiftDownAnimator = hudUpdater->shiftDownAnimator;
}

void GamePlayManager::PlaceOther(IngameCars& record, int number) {
    if (record.isEnemy) {
        record.car = ChooseOpponentCar();
        // An opponent does not start with engine damage left on the car that was chosen.
        record.car->engineHealth = Car::kFullHealth;
        racingFee->SetCarClassIcon(record.car->carClass);
    } else {
        CarFactory::GetRandomCar(record.car);
    }
    CreateCarObject(record);
    // Appends to the object's own name and copies the result: an object called Car becomes Car2
    // for number 2, in the node and the record alike.
    record.name = record.carPlaceIngame->name += std::to_string(number);

    if (giveIndicator) {
        AddIndicator(record, record.isEnemy ? *enemyIndicatorPrefab : *indicatorPrefab);
        if (record.isEnemy) record.indicatorSRendrer->sprite = oponentAvathar;
    }
    // The place is set before StartCar, so the car is built and started where it will drive.
    if (RaceKind::IsStreet()) PlaceAlongStreet(record);
    StartCar(record);

    if (!record.isEnemy) {
        record.car->CalculateAllSpecs();
    } else if (!RaceKind::IsStreet(StreetPlayType::CatchTheFlag)) {
        // Lifts the limit for an opponent, except in CatchTheFlag, where the controller keeps its
        // own.
        record.controller->definedSpeedLimit = kNoSpeedLimit;
    }
    if (RaceKind::IsDragLike()) {
        // Both fields are set together, so that the copy agrees with the gear from the start.
        record.controller->currentGear = record.controller->currentGearTemp = 0;
        record.manager()->ChangeSortingLayer("car1");
        // Scales what is already there, so the car keeps its proportions at 86.4 percent of its
        // size and looks further away.
        record.carPlaceIngame->SetLocalScale(record.carPlaceIngame->LocalScale() * kFarLaneScale);
        // This reaches into the sound manager of every listed car, so all of them must have been
        // created; on the grid of two, this opponent is the only one in the list.
        SilenceCars(true);  // Until the burnout.
    }
}

std::shared_ptr<Car> GamePlayManager::ChooseOpponentCar() const {
    // GetRival is called on the rival first, and the car is taken from it afterwards. Other
    // opponents are matched to the player's car, which must therefore be chosen already.
    if (RaceKind::IsRival()) {
        Rival& rival = *GameData::gameData->rival;
        CarFactory::GetRival(rival);
        return rival.rivalCar;
    }
    return RaceKind::IsDragLike() ? CarFactory::GetCarWithCarTopSpeedDrag(*playerCar->car)
                                  : CarFactory::GetCarWithCarTopSpeedTouge(*playerCar->car);
}

void GamePlayManager::PlaceAlongStreet(IngameCars& record) {
    const float playerX = playerCar->X();
    float x = 0;
    if (!RaceKind::IsTouge() && !RaceKind::IsDelivery()) {
        // The first car still stands at 0, where it was created, so it lands within 300 of that.
        // The others spread around it: if it is at 100, they fall between -200 and 400.
        x = ingameCarsLst.front()->X() + Random::Range(-kCruiseSpread, kCruiseSpread);
    } else if (!record.isEnemy) {
        // Other traffic starts far off, while the opponent keeps x at 0, level with the player on
        // the grid.
        x = GetFarSpawnX(playerX);
    }
    record.carPlaceIngame->SetPosition({x, record.tac.trackPosition.y, 0});
    record.isInfront = x > playerX;
    // In a touge race the traffic is not set rolling here.
    if (!record.isEnemy && !RaceKind::IsTouge()) SetTrafficRolling(record);
}

// Covers the player, the listed cars and the police, each of which must already have its sound
// manager.
void GamePlayManager::SilenceCars(bool silent) {
    playerCar->carSoundManager->stopSound = silent;
    for (const CarRecord& record : ingameCarsLst) record->carSoundManager->stopSound = silent;
    for (const CarRecord& cop : policeCarsList) cop->carSoundManager->stopSound = silent;
}

}  // namespace zv
