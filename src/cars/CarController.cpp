// Set-up, and the order of work in a frame and in a fixed step.
#include "cars/CarController.h"

#include "cars/CarManagement.h"
#include "cars/CarSoundManager.h"
#include "cars/DrivingRules.h"
#include "cars/InputActions.h"
#include "cars/RaceLink.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace zv {

using namespace DrivingRules;

namespace {

// Replaces the bound laneChangeCooldown on police cars; see Start.
constexpr float kPoliceLaneChangeCooldown = 1.5f;
constexpr float kNitrousRefillDelay = 3;
constexpr float kPullAwayRate = 10, kRoadSpeedRate = 20;  // How quickly the road speed follows the engine.
constexpr float kFirstShiftMargin = 1000;  // Rpm below the limit.
constexpr Vec2 kSquealKmph{20, 200};       // From silent to loudest.

// With a top speed of 200 the shake starts above 140 km/h; at 180 km/h its strength is (180 - 140)
// / (300 - 140) = 0.25.
constexpr float kShakeFromTopSpeedShare = 0.7f, kFullShakeKmph = 300;
constexpr Vec2 kShakeTyreHeat{300, 1000};
constexpr float kShakeFadeRate = 5, kFaintShake = 0.01f;

}  // namespace

// Only smokeDust is optional, so code that uses it must check for null first.
void CarController::Bind(Binder& bind) {
    bind.Field("backWheel", backWheel);
    bind.Field("backWheelTyre", backWheelTyre);
    bind.Field("frontWheel", frontWheel);
    bind.Field("frontWheelTyre", frontWheelTyre);
    bind.Field("carbody", carbody);
    bind.Field("wheelSprite", wheelSprite);
    bind.Field("backDust", backDust);
    bind.Field("frontDust", frontDust);
    bind.Optional("smokeDust", smokeDust);

    bind.Field("carDeceleration", carDeceleration);
    bind.Field("shiftDeceleration", shiftDeceleration);
    bind.Field("perfectShiftrange", perfectShiftrange);
    bind.Field("heatDesapatingRate", heatDesapatingRate);
    bind.Field("tyreHeatInfluPercent", tyreHeatInfluPercent);
    bind.Field("enemySpeedHelper", enemySpeedHelper);
    bind.Field("maxEngineTemperature", maxEngineTemperature);
    bind.Field("heatRPMThreshold", heatRPMThreshold);
    bind.Field("heatTimeToMax", heatTimeToMax);
    bind.Field("engineCoolingRate", engineCoolingRate);
    bind.Field("laneChangeCooldown", laneChangeCooldown);
    bind.Field("revertCooldown", revertCooldown);
    bind.Field("laneSwitchCollisionX", laneSwitchCollisionX);
    bind.Field("swipeDur", swipeDur);
    bind.Field("swipeDist", swipeDist);
}

void CarController::Start() {
    cam = Camera::Main();
    if (isActivePlayer) RaceLink::SetPlayer(*this);
    if (isPolice) laneChangeCooldown = kPoliceLaneChangeCooldown;
    PolicarHit = 0;
    if (smokeDust) smokeDust->emitting = false;
}

// Prepares the car for a race and may run repeatedly, so it resets the state a previous race left
// behind. The manager and car must be fetched first, because the gear, nitrous and shift window
// steps below read them.
void CarController::SetUp() {
    manager = GetNode().Get<CarManagement>();
    soundManager = manager->carSoundManager;
    car = manager->car;
    isActivePlayer = manager->isActivePlayer;
    motorGearsOf.reset();  // Each race begins with the gears as tuned.

    DrawNitrousDelay();
    valueQuit = Random::Below(100);
    torqueBoost = currentTyreHeat = engineTemperature = 0;
    nosTimerValue = kNitrousRefillDelay;
    // Starts below any real speed, so the first reading in FeedBacks replaces it.
    topSpeed = std::numeric_limits<float>::lowest();
    engineOn = moveCar = true;
    hudValues = {};
    feedbacks = {};
    // The sprite's width in world units: its local width times the length of its x axis in world
    // space, which rotation does not change.
    tyreScale = wheelSprite->LocalBounds().width * glm::length(wheelSprite->GetNode().ToWorld().x);
    for (const Ref<ParticleSystem>& dust : {backDust, frontDust, smokeDust}) {
        if (!dust) continue;
        // The systems are left playing but not emitting, so later code only has to switch emission
        // on.
        dust->Play();
        dust->emitting = false;
    }

    if (car->nos()) noslimit = car->nos()->nosLimit;
    // A zero window means that the car has none of its own, and the bound value stays.
    if (car->shiftWindow != Vec2{0}) perfectShiftrange = car->shiftWindow;
    // For a car that is not electric this writes to the car's own gears, since GearList returns
    // them by reference.
    for (Gears::Gear& gear : GearList()) gear.perfectshifted = false;
    // Equal values keep the first Update from treating the starting gear as a gear change.
    currentGearTemp = currentGear;
    gearTopSpeed = CurrentGear().speed;
    opponentShiftRPM = MaxRpm() - kFirstShiftMargin;
    // Degrees a second at full heating: a maximum of 120 reached in 10 seconds gives 12. Times
    // below one second count as one, which also rules out division by zero.
    engineHeatRate = maxEngineTemperature / std::max(heatTimeToMax, 1.f);

    if (Event<>* startRace = RaceLink::StartRace()) {
        // Removing before adding leaves one subscription however often SetUp runs; otherwise Go
        // would be called several times per start.
        startRace->Remove(this, &CarController::Go);  // Traffic is set up again whenever it is reused.
        startRace->Add(this, &CarController::Go);
    }
    if (requarements) {
        moveFreeSpaces.assign(requarements->track.size(), 0);
        racestageTemp = requarements->stage;
        if (isActivePlayer) SetInputs();
    }
    // Set last, because Update, FixedUpdate and OnTriggerEnter do nothing until it is true.
    isSetUp = true;
}

void CarController::Go() {
    requarements->stage = RaceStages::Race;
}

void CarController::UnSuscribeAll() {
    if (Event<>* startRace = RaceLink::StartRace()) startRace->Remove(this, &CarController::Go);
    UnbindInputs();
}

void CarController::OnDisable() {
    // Null on a car that never had inputs, as SetUp calls SetInputs for the active player only.
    if (inputActions) inputActions->Disable();
}

// The order matters: the driver decides before the engine and movement act on it, and the km/h
// reading is refreshed after movement. FollowRaceStage comes late so that earlier steps can still
// compare the stage with that of the previous frame.
void CarController::Update() {
    if (!isSetUp) return;
    const bool outdoors = !IsInGarage();

    if (car->electricVehicle) UpdateElectricMotor();
    speedLerpingSpeed = !brake && currentGear == 1 ? kPullAwayRate : kRoadSpeedRate;
    if (currentGear != currentGearTemp) MatchEngineToGear();
    // Cleared before the driver and engine steps, so last frame's value does not carry over.
    launchControlTemp = false;

    Automated();
    Engine();
    Movement();
    HUD();
    SwitchLine();
    if (outdoors) {
        UpdateNitrous();
        UpdateTyreMeter();
    }
    FeedBacks();
    carSpeedInKmph = vehicleSpeed / kUnitsPerKmph;

    UpdatePoliceSmokeBySpeed();
    if (GameData::gameData->manualAuto == ManualAuto::Auto) ShiftAutomatically();
    // Stored after the automatic gearbox has run, so that it can compare this frame's speed with
    // the last.
    previousSpeedKmph = carSpeedInKmph;
    if (handBrake) brake = true;
    SwipingButton();
    ShakeCameraWithSpeed();
    if (outdoors) {
        FollowRaceStage();
        UpdateEngineCondition();
    }
}

void CarController::FixedUpdate() {
    if (!isSetUp) return;
    if (slowingDown) SlowDownAfterHit();
    UpdateDust();
    if (brake) {
        // Halfway at 110 km/h: (110 - 20) / 180 = 0.5.
        soundManager->PlaycarBrakeSound(InverseLerp(kSquealKmph.x, kSquealKmph.y, carSpeedInKmph));
    } else {
        soundManager->StopCarBrakeSound();
    }
}

void CarController::FeedBacks() {
    // Listeners get a null pointer for cars other than the player's. For the player they get the
    // live struct, so they can clear its flag.
    Feedbacks(isActivePlayer ? &feedbacks : nullptr);
    topSpeed = std::max(topSpeed, carSpeedInKmph);
}

// High speed takes precedence, then a held brake in first gear, where the shake follows tyre heat;
// otherwise it is switched off.
void CarController::ShakeCameraWithSpeed() {
    if (!isActivePlayer || !requarements || !requarements->cameraAnimator) return;
    Animator& camera = *requarements->cameraAnimator;
    const auto shake = [&camera](float strength) {
        camera.SetBool("SpeedShake", true);
        camera.SetFloat("speedShakeStrength", strength);
    };

    const float shakeFrom = kShakeFromTopSpeedShare * car->topspeed;
    if (carSpeedInKmph > shakeFrom) return shake(InverseLerp(shakeFrom, kFullShakeKmph, carSpeedInKmph));
    if (currentGear == 1 && brake) {
        if (accelerator) return shake(InverseLerp(kShakeTyreHeat.x, kShakeTyreHeat.y, currentTyreHeat));
        // With the throttle released the shake fades by a share of what is left: at 0.02 seconds a
        // frame, 0.5 becomes 0.45. Once it is down to 0.01 the code falls through and switches it
        // off.
        if (const float strength = camera.GetFloat("speedShakeStrength"); strength > kFaintShake) {
            return camera.SetFloat("speedShakeStrength", Lerp(strength, 0, kShakeFadeRate * Time::Delta()));
        }
    }
    camera.SetBool("SpeedShake", false);
}

void CarController::FollowRaceStage() {
    if (!requarements) return;
    if (IsInStage(RaceStages::BurnOut)) {
        currentTyreHeat = Clamp(currentTyreHeat - heatDesapatingRate * Time::Delta(), 0, kMaxTyreHeat);
        tempTyreHeat = Lerp(tempTyreHeat, currentTyreHeat, Time::Delta());
    }
    racestageTemp = requarements->stage;
}

std::vector<Gears::Gear>& CarController::GearList() const {
    if (!car->electricVehicle) return car->gearSet.gears;
    // Copies the gears once per car. Holding the old car by shared pointer keeps its address from
    // being reused, so a new car cannot be mistaken for it.
    if (motorGearsOf != car) {
        motorGears = car->gearSet.gears;
        motorGearsOf = car;
    }
    return motorGears;
}

// A reused traffic car or a police car in step with the player may be in a gear that its own gearbox lacks.
const Gears::Gear& CarController::CurrentGear() const {
    // With six entries and currentGear at 7 this reads entry 5; currentGear itself is unchanged.
    // The list must not be empty.
    return GearList()[ClampInt(currentGear, 0, int(GearList().size()) - 1)];
}

bool CarController::IsInLastGear() const {
    // The signed size keeps the subtraction from wrapping round on an empty list.
    return currentGear >= std::ssize(GearList()) - 1;
}

float CarController::MaxRpm() const {
    return car->engine()->MaxRPM;
}

bool CarController::IsRevvingDownOnTheLine() const {
    // The margin of one rpm keeps an engine resting at idle from counting as revving down.
    return currentGear == 1 && !accelerator && engineRPM > kIdleRpm + 1 && carSpeedInKmph < kStandstillKmph;
}

bool CarController::IsInGarage() {
    return Scenes::ActiveName() == SceneNames::kGarage;
}

}  // namespace zv
