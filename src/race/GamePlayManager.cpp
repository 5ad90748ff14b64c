// The controller's life, and the order of work in each frame of a race.
#include "race/GamePlayManager.h"

#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "core/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "missions/MissionEvents.h"
#include "race/RaceKind.h"
#include "race/RaceRules.h"
#include "race/camera/CameraMovement.h"

namespace zv {
namespace {

// World units to distance: 2190 × 1.60934 gives about 3524 units to a mile.
constexpr float kUnitsPerKilometre = 2190, kKilometresPerMile = 1.60934f;
constexpr float kLongDriveLookAhead = 5;
constexpr float kLeastReportedKm = 1e-6f;
constexpr float kCrawlKmph = 30, kCrawlSeconds = 30;

}  // namespace

void GamePlayManager::Bind(Binder& bind) {
    bind.Field("timescale", timescale);
    BindGrid(bind);
    BindTraffic(bind);
    BindFraming(bind);
    BindStart(bind);
    BindOutcome(bind);
    BindScreen(bind);
    BindLesson(bind);
    BindPolice(bind);
    BindDelivery(bind);
    BindWarnings(bind);
    BindOnline(bind);
}

void GamePlayManager::Awake() {
    instance = this;
    tutorialOn = GameData::gameData->backToWelcomeScene;  // Only a replay of the first race inherits it.
    GameData::gameData->currentScene = GameScene::SinglePlayer;
}

void GamePlayManager::Start() {
    SetRadioState(PoliceRadioState::idle);
    PrepareEngineGauge();
    if (AudioManager::audioManager) AudioManager::audioManager->PreloadAllBgMusic();
    ShowShiftLayout();
    imageTutorial->GetNode().SetActive(false);
    falseStartAnimator->GetNode().SetActive(false);
    GameData::gameData->toMainPannel = false;
    // Equal values keep Update from setting the time scale until the timescale field is changed.
    timescaleTemp = timescale;

    PrepareCamera();
    SetPlayTypes();
    // The lambda picks the overload of Winner that takes a finished car; the one without arguments
    // ends the race.
    CarManagement::winAnnouncement.Add(this,
                                       [this](const std::string& name, bool isPlayer) { Winner(name, isPlayer); });
}

void GamePlayManager::OnDisable() {
    // The event belongs to the class and outlasts this controller, so a listener left on it would
    // be called after the controller is gone.
    CarManagement::winAnnouncement.RemoveAll(this);
    CameraMovement::updateOnCameraIcones.RemoveAll(this);
    if (playerCar && playerCar->controller) playerCar->controller->Feedbacks.RemoveAll(this);
    CancelInvoke();
    EndSlowMotion();
}

// The order matters: MeasurePlayer sets the speed that CheckCrawl reads, the settings are read
// before the zoom uses them, and CopyStage comes late so that a stage changed earlier in the frame
// is passed on in the same frame.
void GamePlayManager::Update() {
    if (!playerCar) return;  // The selection named no kind of race.
    UpdateRadio();
    UpdateDamageBar();
    MeasurePlayer();
    FunctionUpdate();
    if (RaceKind::IsDrag()) {
        CheckStaging();
        CheckCrawl();
    }
    if (enemyplayerCar && !(RaceKind::IsDrag() && RaceKind::IsOnline())) {
        enemyplayerCar->controller->enemydistanceMultiplayer =
            RaceRules::KeepUpFactor(PlayerLead(), enemyKeepUpDeadZoneInback, enemyKeepUpRangeBack);
    }
    ReadCameraSettings();
    ChangeCameraSize();
    if (RaceKind::IsDragLike()) UpdateTrackProgress();
    UpdateTougeLives();
    if (RaceKind::IsStreet()) UpdateStreet();
    if (RaceKind::IsOnline()) CheckInternetConnectivity();
    CopyStage();
    if (timescale != timescaleTemp) Time::SetScale(timescaleTemp = timescale);
}

float GamePlayManager::PlayerLead() const {
    return enemyplayerCar ? playerCar->X() - enemyplayerCar->X() : 0;
}

void GamePlayManager::MeasurePlayer() {
    const CarController& player = *playerCar->controller;
    PlayerSpeed = player.carSpeedInKmph;
    // Holds the last speed reached without nitrous, as it is not updated while nitrous is on.
    if (!player.nos) cachedPlayerSpeedWithoutNos = player.vehicleSpeed;
    if (stage != RaceStages::Race || raceEnded) return;

    highestSpeedDuringRaceKmph = std::max(highestSpeedDuringRaceKmph, PlayerSpeed);
    // This is the straight line from the start, not the path driven. At 219 units it is 0.1 km; if
    // 0.08 was reported before, 0.02 is reported now. Coming back towards the start reports
    // nothing, and steps too small to report add up until they pass the threshold.
    const float km = glm::distance(startPos, playerCar->Position()) / kUnitsPerKilometre;
    if (km - lastReportedDistanceKm > kLeastReportedKm) {
        MissionEvents::OnDistanceDriven(km - lastReportedDistanceKm);
        lastReportedDistanceKm = km;
    }
}

void GamePlayManager::FeedBackUpdate(FeedBacksContent* fbct) {
    // The exchange clears the flag, so one gear shift scores once however often the feedback
    // arrives.
    if (fbct && std::exchange(fbct->updatedGearShift, false)) score += TruncToInt(fbct->purfectshift);
}

// A player who dawdles after the opponent has finished does not keep the race open for ever.
void GamePlayManager::CheckCrawl() {
    if (!enemyplayerCar || !enemyplayerCar->reached) return;
    if (PlayerSpeed >= kCrawlKmph) {
        islagTimeStarted = false;
        return;
    }
    // The clock restarts on the first slow frame after a fast one, so only an unbroken spell below
    // 30 km/h adds up to the 30 seconds.
    if (!std::exchange(islagTimeStarted, true)) lagTime = 0;
    if (!raceEnded) lagTime += Time::Delta();
    if (lagTime > kCrawlSeconds) Winner();
}

float GamePlayManager::ProgressOf(const IngameCars& record) const {
    // On a strip from 0 to 1000, a car at 250 gives 0.25.
    return InverseLerp(raceStartPos, raceEndpos, record.X());
}

void GamePlayManager::UpdateTrackProgress() {
    if (DistanceTravelled.Empty() || !enemyplayerCar) return;
    h_playerPosForProgressUpdate = {ProgressOf(*playerCar), ProgressOf(*enemyplayerCar)};
    DistanceTravelled(h_playerPosForProgressUpdate);
}

void GamePlayManager::UpdateTougeLives() {
    if (!RaceKind::IsTouge() || !enemyplayerCar || raceEnded || togueWinnderTriggred) return;
    // Bound by reference, so the subtraction below changes levelLife itself. The car behind loses
    // life at a rate set by the gap, while the leader's elapsed time grows; level cars change
    // nothing.
    auto& [playerLife, opponentLife] = levelLife;
    if (const float lead = PlayerLead(); lead != 0) {
        (lead > 0 ? opponentLife : playerLife) -= RaceRules::TougeLifeLoss(std::abs(lead)) * Time::Delta();
        (lead > 0 ? playerCar : enemyplayerCar)->manager()->elapsedTime += Time::Delta();
    }
    LifeLevels(levelLife);
    // A life must fall below zero, not just reach it. The flag is set before Winner so that this
    // method does no more work afterwards.
    if (playerLife < 0 || opponentLife < 0) {
        togueWinnderTriggred = true;
        Winner();
    }
}

void GamePlayManager::UpdateStreet() {
    LookForCarAhead();
    const auto changesLane = [](const CarRecord& record) {
        return record->controller && record->controller->isChangingLine;
    };
    // Sorting again is needed only while a car on screen is between lanes.
    if (std::ranges::any_of(h_inScreenCars, changesLane)) UpdateSortingLayer();
    EnemySpanner();
    CountOvertakes();
    // Traffic and overtakes above are handled at every stage; heat zones and deliveries advance
    // only while the race is running.
    if (stage != RaceStages::Race || raceEnded) return;
    if (RaceKind::IsCruise()) UpdateHeatZones();
    if (RaceKind::IsDelivery() && initialPositionSet) UpdateDelivery();
}

float GamePlayManager::MeasureMilesFrom(Vec3 origin) {
    if (const Vec2 offset = cameraMovement->offset; offset.x != kLongDriveLookAhead) {
        cameraMovement->CutTo(playerCar->carPlaceIngame, {kLongDriveLookAhead, offset.y}, camerazoomingSpeed);
    }
    drivenDistance = glm::distance(origin, playerCar->Position());
    // From units to kilometres to miles: 7049 units come to about 2 miles.
    return drivenDistance / kUnitsPerKilometre / kKilometresPerMile;
}

void GamePlayManager::CopyStage() {
    if (stage == stageTemp) return;
    // Every car holds the same shared requirements object, so this one write tells them all the
    // new stage.
    requarements->stage = stageTemp = stage;
    if (stage == RaceStages::Race) highestSpeedDuringRaceKmph = 0;
}

}  // namespace zv
