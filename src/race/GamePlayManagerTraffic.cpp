// Street traffic: its recycling, its drawing order and perspective, and the markers of cars out of sight.
#include "cars/CarController.h"
#include "cars/CarFactory.h"
#include "cars/CarManagement.h"
#include "core/Extension.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"

namespace zv {
namespace {

// Traffic present at the start is limited to between 50 and 150; cars recycled later may draw a
// limit of up to 300.
constexpr float kSlowestKmph = 50, kFastestAtStartKmph = 150, kFastestKmph = 300;
constexpr int kRollingGear = 3;
constexpr float kRollingRpm = 5000;

// The negative x mirrors the picture, so the car faces right, the way the race runs.
constexpr Vec3 kCarScale{-0.58f, 0.58f, 0.58f};  // The art faces left.
constexpr float kZoomPerCarSize = 10;

// World units.
constexpr float kOtherLane = 1.5f;
constexpr float kMarkerBehind = 7, kMarkerAhead = 5, kMarkerFadesOver = 200;
constexpr float kMarkerHalfWidth = 0.7f;  // On a narrow screen the place behind the player is out of the picture.

// The drawing order: far lanes first.
bool IngameComparator(const CarRecord& a, const CarRecord& b) {
    return a->Position().y > b->Position().y;
}

}  // namespace

void GamePlayManager::BindTraffic(Binder& bind) {
    bind.Field("carSpawoningDist", carSpawoningDist);
    bind.Field("carSpawoningEndDist", carSpawoningEndDist);
    bind.Field("longDriveSpawnDist", longDriveSpawnDist);
    bind.Field("longDriveDepthPerCar", longDriveDepthPerCar);
    bind.Field("enemyKeepUpDeadZoneInback", enemyKeepUpDeadZoneInback);
    bind.Field("enemyKeepUpRangeBack", enemyKeepUpRangeBack);
    bind.Field("enemyIndicatorPrefab", enemyIndicatorPrefab);
    bind.Field("indicatorPrefab", indicatorPrefab);
    bind.Field("indicatorParent", indicatorParent);
}

// An escape and a delivery ask for miles near top speed, at which the usual band gives half a second's warning.
void GamePlayManager::SpreadTrafficForLongDrive() {
    carSpawoningDist = longDriveSpawnDist;
    // The band deepens with the number of cars, which keeps the traffic equally dense: at 40 units
    // per car, 10 cars spread over 400 units.
    carSpawoningEndDist = longDriveDepthPerCar * float(numofCars);
}

// Picks a side at random, then a distance within the band. With a distance of 100 and a depth of
// 50, a player at 1000 gets a car at 1100 to 1150 or at 850 to 900. EnemySpanner recycles beyond
// the same outer edge, so a fresh car is not recycled at once.
float GamePlayManager::GetFarSpawnX(float playerX) const {
    const float side = Random::Below(2) == 0 ? 1.0f : -1.0f;
    return playerX + side * Random::Range(carSpawoningDist, carSpawoningDist + carSpawoningEndDist);
}

// Gives the car revs and a gear to match a car already on the move, so that traffic does not pull
// away from a standstill.
void GamePlayManager::SetTrafficRolling(IngameCars& record) {
    record.controller->engineRPM = kRollingRpm;
    record.controller->currentGear = kRollingGear;
    record.controller->SetDefinedSpeedLimit(Random::Range(kSlowestKmph, kFastestAtStartKmph));
}

// Recycles records in place: a car that has fallen out of the band on either side becomes another
// random car in another lane. Enemies are exempt, however far away they are.
void GamePlayManager::EnemySpanner() {
    const float playerX = playerCar->X();
    for (const CarRecord& record : ingameCarsLst) {
        if (record->isEnemy || std::abs(record->X() - playerX) <= carSpawoningDist + carSpawoningEndDist) continue;
        CarFactory::GetRandomCar(record->car);
        record->car->CalculateAllSpecs();
        record->manager()->CreateCar();

        CarController& controller = *record->controller;
        controller.currentLine = Random::Below(numOfCarsPos);
        // The lane number and tac must change together, because the height of the new position is
        // taken from tac.
        record->tac = track[controller.currentLine];
        const float x = GetFarSpawnX(playerX);
        // Records the new side at once. Otherwise a car moved from behind the player to the front
        // would look to CountOvertakes as if it had overtaken.
        record->isInfront = x > playerX;
        record->carPlaceIngame->SetPosition({x, record->tac.trackPosition.y, 0});
        controller.SetUp();
        // It stands for a new car, which must be free to steer around the player.
        controller.ForceClearLaneChangeCooldown(true);
        // The car that this one was following belongs to its old place on the road.
        controller.carInfrontName = CarController::kNoCar;
        controller.SetDefinedSpeedLimit(Random::Range(kSlowestKmph, kFastestKmph));
    }
}

void GamePlayManager::InScreenCarsAndOut(bool inn, IngameCars& car) {
    // Removing the record first keeps it in the list at most once, even if the same car is
    // reported as entering twice.
    std::erase_if(h_inScreenCars, [&car](const CarRecord& record) { return record.get() == &car; });
    if (!inn) return;
    h_inScreenCars.push_back(car.shared_from_this());
    if (RaceKind::IsStreet()) UpdateSortingLayer();
}

void GamePlayManager::UpdateSortingLayer() {
    // Records whose node is gone must leave before the sort, which asks each one for its position.
    std::erase_if(h_inScreenCars, [](const CarRecord& record) { return !record->carPlaceIngame; });
    // A stable sort leaves cars at the same height in their present order, so they do not swap
    // layers from one sort to the next.
    std::ranges::stable_sort(h_inScreenCars, IngameComparator);

    const std::vector<std::string>& layers = GameData::gameData->carSortingLayers;
    for (std::size_t i = 0; i < h_inScreenCars.size(); ++i) {
        const IngameCars& record = *h_inScreenCars[i];
        // The last layer in the list is not handed out, and the list must hold at least two, or
        // the remainder would be by zero. With 5 layers the cars get 0, 1, 2, 3 and then 0 again.
        record.manager()->ChangeSortingLayer(layers.at(i % (layers.size() - 1)));
        // 0 at the first lane and 1 at the last. With those lanes at heights 2 and -2, a car at
        // height 0 gets 0.5, and so a size halfway between the two limits.
        const float nearness =
            InverseLerp(track.front().trackPosition.y, track.back().trackPosition.y, record.Position().y);
        const float size = Lerp(minCarsize, maxCarsize, nearness);
        record.carPlaceIngame->SetLocalScale(kCarScale * size);
        if (record.isplayer && fovenable && cameraResizeable) cameraCurrentOrthoSize = kZoomPerCarSize * size;
    }
}

void GamePlayManager::CountOvertakes() {
    const float playerX = playerCar->X();
    for (const CarRecord& record : h_inScreenCars) {
        if (!record->carPlaceIngame || record->X() == playerX) continue;
        const bool inFront = record->X() > playerX;
        // Counts changes of side, so the total is a net one: passing a car adds 1 and being passed
        // by it takes 1 away. Cars exactly level were skipped above and keep their old side until
        // one of them is ahead.
        if (std::exchange(record->isInfront, inFront) != inFront) noOfCarsOverTaken += inFront ? -1 : 1;
    }
}

void GamePlayManager::AddIndicator(IngameCars& record, const Prefab& marker) {
    record.indicator = &marker.Instantiate(&*indicatorParent);
    record.indicatorSRendrer = record.indicator->Get<SpriteRenderer>();
}

void GamePlayManager::EnemyIndicator() {
    if (!giveIndicator || !playerCar) return;
    const float playerX = playerCar->X();
    for (const CarRecord& record : ingameCarsLst) {
        // Holds the marker near the player: with the player at 100, a car at 180 is marked at 105,
        // one at 60 at 93, and one at 103 at its own place.
        const float x = Clamp(record->X(), playerX - kMarkerBehind, playerX + kMarkerAhead);
        if (ShowIndicator(*record, x) && !record->isEnemy) record->indicatorSRendrer->color.a = IndicatorAlpha(*record);
    }
    PlaceCopMarkers();
}

// A car gets a marker when it is out of sight, or when its height is within 1.5 units of the
// player's, even if it can be seen. AddIndicator must have run for the record, since the marker is
// used without a test.
bool GamePlayManager::ShowIndicator(const IngameCars& record, float x) {
    const Vec3 car = record.Position();
    const Vec3 player = playerCar->Position();
    const bool shown = !record.manager()->IsVisible() || std::abs(car.y - player.y) < kOtherLane;
    Node& marker = *record.indicator;
    marker.SetActive(shown);
    if (shown) {
        marker.SetPosition({std::max(x, Camera::Main()->View().Min().x + kMarkerHalfWidth), car.y, 0});
        const Vec3 scale = marker.LocalScale();
        // Flips the marker towards the car's side and keeps its size, whichever way it pointed
        // before.
        marker.SetLocalScale({std::copysign(scale.x, car.x - player.x), scale.y, 1});
    }
    return shown;
}

// Fades with the distance from the camera, not from the player: 50 units away gives 0.75, and 200
// or more gives 0.
float GamePlayManager::IndicatorAlpha(const IngameCars& record) {
    return Clamp01(1 - std::abs(Camera::Main()->GetNode().Position().x - record.X()) / kMarkerFadesOver);
}

}  // namespace zv
