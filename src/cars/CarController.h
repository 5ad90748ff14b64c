// The driving simulation of one car: the player's, the opponent, traffic, police, or the car on the dyno.
#pragma once

#include <memory>

#include "cars/CarControllerRequarements.h"
#include "cars/CarState.h"
#include "core/model/Gears.h"
#include "engine/scene/Component.h"
#include "race/hud/HudReadings.h"

namespace zv {

class Camera;
class Car;
class CarManagement;
class CarSoundManager;
class InputActions;
class ParticleSystem;
class SpriteRenderer;
class TyreHeat;
struct InputContext;

// What the last graded shift earned.
struct FeedBacksContent {
    bool updatedGearShift = false;  // Whoever pays the coins clears it.
    float purfectshift = 0;         // Coins.
};

// Its fields are those of its bases, in CarState.h; each concern has a source file. The formulas are in DrivingRules.h.
class CarController : public Component,
                      public CarRole,
                      public CarPedals,
                      public CarDrivetrain,
                      public CarMotion,
                      public CarLaunch,
                      public CarNitrous,
                      public CarEngineCondition,
                      public CarDriver,
                      public CarLanes,
                      public CarSwipes {
public:
    using FeedBacksContent = zv::FeedBacksContent;

    void Bind(Binder& bind) override;

    // Call once the view has built the car and the record, roles, animators and meter are set. It may be called again.
    void SetUp();
    void Go();
    void UnSuscribeAll();

    // The automated driver. Setting a limit also picks a gear for it.
    float DefinedSpeedLimit() const { return definedSpeedLimit; }
    void SetDefinedSpeedLimit(float kmph);
    void StartHumanThrottle(float onSeconds, float offSeconds);
    void StopHumanThrottle();
    Task TemporaryDisableAcceleration(float seconds);  // For `StartTask`.
    int GetPercValue(const RankTable& table) const;    // -1 for a rank beyond the table.

    // Gears. These shifts are not graded.
    void ShiftUp();
    void ShiftDown();
    float GetAverageSpeedForGear(int gear) const;

    // Lanes. Up is away from the camera.
    void ChangeLineUp(bool playerSwipe);
    void ChangeLineDown(bool playerSwipe);
    void RevertToPreviousLine();
    bool WillCollideIfSwitch(int targetLine) const;
    bool IsLaneSafe(int targetLine) const;
    void ForceClearLaneChangeCooldown(bool forNonPlayerOnly);

    // The player's controls.
    void Acclerate(const InputContext& context);
    void Brake(const InputContext& context);
    void Clutch(const InputContext&) {}  // Every gearbox works its own.
    void ShiftUp(const InputContext& context);
    void ShiftDown(const InputContext& context);
    void ShiftButtonUP(const InputContext&) { Vibrate(); }
    void ChangeLineUp(const InputContext&) { Steer(-1); }
    void ChangeLineDown(const InputContext&) { Steer(1); }
    void Noses(const InputContext& context);
    void Horn(const InputContext& context);
    bool CheckInsideSwipeRgion(float x, float y) const;

    bool IsEngineOverheated() const { return engineOverheated; }
    bool IsInLastGear() const;

    std::shared_ptr<Car> car;
    std::shared_ptr<CarControllerRequarements> requarements;  // None on the dyno.
    RaceStages racestageTemp = RaceStages::Lobby;             // The stage of the previous frame.
    Ref<CarManagement> manager;
    Ref<CarSoundManager> soundManager;
    Ref<Camera> cam;
    Ref<Animator> shiftUpAnimator, shiftDownAnimator;
    Ref<TyreHeat> tyreHeatMeter;
    Ref<ParticleSystem> backDust, frontDust, smokeDust;

    HudReadings hudValues;
    mutable std::vector<Gears::Gear> motorGears;  // See `GearList`.
    mutable std::shared_ptr<const Car> motorGearsOf;
    FeedBacksContent feedbacks;

    // Raised every frame; the first two for the player's car only.
    Event<FeedBacksContent*> Feedbacks;
    Event<const HudReadings&> HudDisplay;
    Event<float> nosUpdater;  // How full the tank is, 0..1.
    Event<> SwipingButton;
    Event<> LineChangeTrigger;  // Once, on the player's first lane change before the touge tutorial is over.

private:
    // CarController.cpp: set-up and the order of a frame.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void FeedBacks();
    void ShakeCameraWithSpeed();
    void FollowRaceStage();
    // An electric car's gears as this controller drives them: its motor rewrites the drive gear every frame, so it does
    // that on a copy, and the garage car's gears, which are saved, stay as tuned. Other cars drive on their own gears.
    std::vector<Gears::Gear>& GearList() const;
    const Gears::Gear& CurrentGear() const;
    float MaxRpm() const;
    bool IsInStage(RaceStages stage) const { return requarements && requarements->stage == stage; }
    bool IsStaging() const { return IsInStage(RaceStages::LaunchControl) || IsInStage(RaceStages::BurnOut); }
    bool IsRolling() const { return requarements && requarements->stage != RaceStages::LaunchControl; }
    bool IsRevvingDownOnTheLine() const;
    static bool IsInGarage();

    // CarControllerEngine.cpp
    void UpdateElectricMotor();
    void MatchEngineToGear();
    void Engine();
    void Accelerate();
    void Coast();
    void HoldLaunchControl();
    void BrakeEngine();
    void CutLaunchControl();
    void HeatTyres(float rate);
    void AddRpm(float& rpm, float perSecond) const;
    float RiseRate(const Gears::Gear& gear) const;
    float BrakeRate() const;
    float Softness() const;
    void TiltBody(float degrees, float rate);
    void DiveBody();

    // CarControllerMovement.cpp
    void Movement();
    void Reverse();
    void UpdateRoadSpeed();
    void TurnWheels();
    void TurnDrivenWheel();
    void TurnWheel(Node& wheel, Node& tyre, float degreesPerSecond) const;
    float DistanceBonus(bool firstGearIsHelped) const;
    void SlowDownAfterHit();
    void UpdateDust();

    // CarControllerNitrous.cpp
    void DrawNitrousDelay();
    void UpdateNitrous();
    void Nos();
    void RefillNitrous();
    Task WaitSeconds();

    // CarControllerGears.cpp
    void ShiftAutomatically();
    void BeginShift();
    void EndShift();
    bool CanRequestShiftUp() const;
    bool CanCompleteShiftUp() const;
    void ShiftUpDelay();
    void ShiftUpDelayAuto();
    void ShiftDownDelay();
    void ShiftDownDelayAuto() { ShiftDownDelay(); }
    void GradeShift();
    void ConfirmShift(const Ref<Animator>& button);
    void UpdateTyreMeter();
    void FlameAtHighRevs();
    void Flamethrower();
    void HUD();

    // CarControllerCondition.cpp
    void UpdateEngineCondition();
    void HandleEngineStutter();
    Task EngineStutter();
    void HandleEngineSmoke();
    void UpdatePoliceSmokeBySpeed();
    void UpdateEngineTemperatureDamage();
    void WarnOfEngineDamage();

    // CarControllerDriver.cpp
    void Automated();
    void WaitAtTheLine();
    Task StartDelay(int hundredths);
    float DrawShiftPoint() const;
    bool HoldsBackNitrous() const;
    Task HumanThrottle(float onSeconds, float offSeconds);

    // CarControllerLanes.cpp
    int LaneCount() const;
    void ChangeLine(int step, bool playerSwipe);
    void ChangeLineTowards(int lane);
    void SwitchLine();
    void LineChangeing();
    bool BoxPlayerIn();
    int ClearestLaneForPolice() const;
    void Overtake();

    // CarControllerContacts.cpp
    void OnTriggerEnter(Collider& collider) override;
    void Shove(CarController& other, Vec2 offset, float speedDifference);
    void TakeSideSwipe(const CarController& player);
    void HitCivilian(Vec2 offset, float speedDifference);
    void HitPolice(bool fromBehind, float speedDifference);
    void ApplyCollisionCameraShake(float speedDifference);
    void ScaleSpeeds(float share, float wheelShare);

    // CarControllerInput.cpp
    void SetInputs();
    void UnbindInputs();
    void Steer(int step);
    void TouchInputstart(int slot);
    void TouchInputend(int slot) { swipes[slot].active = false; }
    void TouchInput();
    void PlayBlowOffSound();
    void Vibrate();

    Ref<Node> backWheel, backWheelTyre, frontWheel, frontWheelTyre, carbody;
    Ref<SpriteRenderer> wheelSprite;
    std::shared_ptr<InputActions> inputActions;
    TaskHandle humanThrottleRoutine;
    bool isSetUp = false;
};

}  // namespace zv
