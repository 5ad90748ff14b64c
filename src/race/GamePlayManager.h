// The controller of the race scene, in which every kind of race runs. A new one is made for each race.
#pragma once

#include <string>

#include "race/RaceRules.h"
#include "race/state/RaceDelivery.h"
#include "race/state/RaceFraming.h"
#include "race/state/RaceGrid.h"
#include "race/state/RaceLesson.h"
#include "race/state/RaceOnline.h"
#include "race/state/RaceOutcome.h"
#include "race/state/RacePolice.h"
#include "race/state/RaceRun.h"
#include "race/state/RaceScreen.h"
#include "race/state/RaceStart.h"
#include "race/state/RaceTraffic.h"
#include "race/state/RaceWarnings.h"

namespace zv {

struct FeedBacksContent;

// Its fields are those of its bases, in race/state/. Each group of operations below has its own source file.
class GamePlayManager : public Component,
                        public RaceGrid,
                        public RaceTraffic,
                        public RaceFraming,
                        public RaceStart,
                        public RaceRun,
                        public RaceOutcome,
                        public RaceScreen,
                        public RacePolice,
                        public RaceDelivery,
                        public RaceWarnings,
                        public RaceOnline,
                        public RaceLesson {
public:
    using RaceStages = zv::RaceStages;
    using MapNames = zv::MapNames;
    using Track = zv::Track;
    using IngameCars = zv::IngameCars;
    using HudReadings = zv::HudReadings;
    using PoliceRadioState = zv::PoliceRadioState;

    static inline Ref<GamePlayManager> instance;

    void Bind(Binder& bind) override;

    // Set-up, from the selections in `GameData`.
    void SetPlayTypes();

    // Lanes, grids and cars.
    void FindCarPlaceingPositions();
    void SetAllPlayersInstartingPos();
    void SetALLPlayersInStreet(int enemyNum);
    void PlaceAndFillCar();
    // Makes the object of `record.car` in the record's lane and links it up; `StartCar` then builds and starts it.
    void CreateCarObject(IngameCars& record);
    static void StartCar(IngameCars& record);
    void AddIndicator(IngameCars& record, const Prefab& marker);
    void SilenceCars(bool silent);

    // The start of a drag race.
    void PayDragRaceFee();
    void CancelDragRaceFee();
    void AfterFeePayShowTyreHeatBar();
    void DragRaceStartBurnOutTimer();
    void InvokeStartingSequance();
    void StartingSequanceDelay();
    void StartingSequance();
    void WaitForStage();
    void FalseStart();
    void CheckLaunchControl();
    void CloseLaunchControlTutorial();

    // The running race.
    float PlayerLead() const;  // World units; negative when behind, 0 without an opponent.
    void UpdateTrackProgress();
    void FeedBackUpdate(FeedBacksContent* fbct);
    void DisplayHUDStats(const HudReadings& readings) { Readings(readings); }
    void NosUpdated(float fill) { nosUpdater(fill); }

    // Traffic.
    float GetFarSpawnX(float playerX) const;
    void EnemySpanner();
    void EnemyIndicator();
    void UpdateSortingLayer();
    void InScreenCarsAndOut(bool inn, IngameCars& car);

    // Camera.
    void ChangeCameraSize();
    void PlayCameraRamming(float magnitude, float duration);
    static void SetBlur(bool on);

    // The finish.
    void Winner(const std::string& name, bool isPlayer);  // That car has finished.
    void Winner();                                        // Ends the race as it stands.
    void InstantWin();
    void InstantLoss();

    // The result's buttons and ads.
    void BackToMenu();
    void PlayDoubleRewardedAd();
    void PlayInterstitialAdConform();
    void PlayInterstitialAd();
    void OnInterstialClosed();

    // The police radio and the heat zones.
    void SetRadioState(PoliceRadioState newState);
    void InitializePoliceHeat(float playerTopSpeed) { maxAllowedTier = PoliceRules::TierCeiling(playerTopSpeed); }

    // The police cars.
    static std::shared_ptr<Car> GetPoliceCarByTier(int tier);
    CarRecord PoliceSpanner(int tierToSpawn);  // Parks one far ahead; none for a new player.
    void RequestReplacementCop(int count);
    void StopAllPoliceSirens();
    static void SyncCarStateFromPlayer(CarController& target, const CarController& source, const StateCopy& how);
    void SlowPoliceCar(const CarController& police, float playerTopSpeed);  // The player has swerved into it.
    void ReportPoliceContact();

    // What a pursuit pays or costs.
    void AddRewardAmount();
    void RewarPopupActivate();  // Also pays.
    void RewarPopupDeactivate();
    void AddFine(int amount) { fineAmount += amount; }
    void BustedPopupCalled();
    void ImpoundCar();
    void PayoutpanelActive();
    void GarageAfterPaylater();
    void BackToGarage() { GarageAfterPaylater(); }

    // Deliveries.
    void ShowMessage(TimeAttackType mode);
    void ApplyDamage(float damageValue);  // A share of the load. Food takes none.
    void WinnerTimeAttack(const std::string& name, bool isPlayer, bool distanceCompleted);

    // Warnings.
    void UpdateEngineTemperatureUI(float temperaturePercent);  // 0..1.
    void ShowTip(const std::string& text);
    void TriggerSlowMotion(float slowScale, float duration);  // Real seconds.

    // Ranked races.
    void OnlineRaceStart();
    void CancelMatchMaking();
    float OnlineDragRacePosition() const { return std::max(PlayerLead(), 0.0f); }
    void PlayerWinOnline();  // The opponent drops out.

    // Controls and pause.
    void EnableOnScreenButtons();
    void DisableOnScreenButtons();
    void SwitchShiftLayout();
    void ButtonClickSound();
    void PauseGame(bool pause);  // True from the button and on gaining focus, false on losing it.
    void PlayGame();
    bool IsPaused() const;

    // Leaving.
    void LoadScene(std::string scene);
    void LeaveFor(std::string scene);  // The same, and the player's car stops taking input.
    void OpenScene();
    void ChangeScene() { OpenScene(); }
    bool IsLeaving() const { return !sceneName.empty(); }
    void ReplayGame();
    void UnloadTransition();  // Closes the curtain, which opens again by itself.

    // Lessons.
    void SetDragRaceTutorial();
    void SetTougeRaceTutorial();
    void SetGearShiftTutorial();
    void TimeattackTutorial();  // What a delivery allows; it waits for the lesson on lanes.
    void ExitTutorial();
    void ChangeLineTrigger() { LineChangeTrigger.RaiseOnce(); }

private:
    using CopList = std::vector<CarRecord>;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Set-up.
    void SetUpMultiplayer();
    void StartMultiplayerMatch();
    void SetUpDrag();
    void SetUpStreet();
    void SetUpCruise();
    void SetUpTouge();
    void FillLanes();
    static std::string DrawOpponentName();
    void OpenEntryFee();
    void CreateBurnOutMeter();
    Node& AddToScreen(const Prefab& prefab);
    // For races that begin on a count of three: holds the cars until the fee is paid and the count is over.
    void StartOnCountdown(void (*logStart)(), void (GamePlayManager::*go)());
    void ReleaseTouge();

    // Lanes, grids and cars.
    void BindGrid(Binder& bind);
    void PlacePlayer();
    void CreateDashboard();
    void PlaceOther(IngameCars& record, int number);
    std::shared_ptr<Car> ChooseOpponentCar() const;
    void PlaceAlongStreet(IngameCars& record);

    // The start of a drag race.
    void BindStart(Binder& bind);
    void HandOverToLaunch();
    void ShowLight(std::string_view step);
    void DrawOpponentFalseStart();
    void GreenLight();
    void CheckStaging();
    void Penalise(const std::string& notice, void (GamePlayManager::*behindCurtain)());
    void PutPlayerBack();
    void Disqualify();

    // The running race.
    void MeasurePlayer();
    void CheckCrawl();
    float ProgressOf(const IngameCars& record) const;  // 0..1 of the strip.
    void UpdateTougeLives();
    void UpdateStreet();
    float MeasureMilesFrom(Vec3 origin);  // For a long drive, in which the camera also looks further ahead.
    void CopyStage();

    // Traffic.
    void BindTraffic(Binder& bind);
    void SpreadTrafficForLongDrive();
    static void SetTrafficRolling(IngameCars& record);
    void CountOvertakes();
    bool ShowIndicator(const IngameCars& record, float x);  // False when the car speaks for itself.
    static float IndicatorAlpha(const IngameCars& record);

    // Camera.
    void BindFraming(Binder& bind);
    void PrepareCamera();
    void ReadCameraSettings();
    void FixCameraSize(float size, float rate);
    Task ShakeCamera(float magnitude, float duration);

    // The finish. A delivery shares the first five.
    void EndRace();
    void StopDriving(float slowMotionScale);
    void RecordOutcome(bool won);
    static int AwardExperience(bool won);  // Gives the figure to show.
    void ConcludeResult();
    void BindOutcome(Binder& bind);
    void OppFalseStarWin();
    void DecideRace();
    RaceRules::Finish MeasureFinish() const;
    void MoveRankScore(bool won, const RaceRules::Finish& finish);
    int SettleWin();  // Each gives the coins to show.
    int SettleLoss();
    void PayOut();
    void PayDoubling();

    // The police radio and the heat zones.
    void BindPolice(Binder& bind);
    void UpdateRadio();
    void OnRadioStateEntered(PoliceRadioState state);
    static void SwitchChaseMusic(int level);
    void UpdateHeatZones();
    bool IsSpeeding() const;
    Task DisablePoliceNotificationAfterDelay(float delay);

    // The police force.
    Task DualCopSpawnMethod();
    Task SpawnCopsWithDelay(int count);
    void UpdatePoliceChase(const CarController& policeController, int requiredHits, bool shouldReinforce);
    void TriggerReinforcement(bool shouldReinforce);
    Task EscalateTier();
    void ApplyTierSettings(int tier);
    void RemoveCops(const std::function<bool(const IngameCars&)>& isDone);  // For good, with sirens and markers.
    void RemovePreviousLevelCops(int newLevel);
    void SetSprite(SpriteRenderer& sr, const SpritePtr& sprite) const;
    void BlinkDeactivatedIndicators();
    void PlaceCopMarkers();

    // The course of a pursuit.
    void policeChaseBehaviour2();
    void CheckAttack(const CopList& active);
    void CheckFallback();
    void StartEscape(const CopList& active);
    Task EscapeProgressCoroutine(float duration);
    void RunEscape(const CopList& active);
    void FailEscape(const CopList& active);
    void RaiseTierAndCeiling();
    void Escape();
    void StartCooldown();
    void EndCooldown();
    void CallOffPolice();

    // How the cops drive.
    void DriveCops();
    void DriveCop(IngameCars& cop);
    void ReviewCop(IngameCars& cop);
    void ClearTrafficForPolice();
    void RotateFrontCopIfNeeded();
    Task RespawnFrontCopToBack(CarRecord frontCop);
    Task ApproachAndStopPolice(CarRecord cop);

    // Arrest.
    bool CheckArrest(const CopList& active);  // True while the player is slow and near a cop.
    void Arrest(const CopList& active);
    Task ResetTimeAfterAnimation();

    // Deliveries.
    void BindDelivery(Binder& bind);
    void SetUpDelivery();
    void ShowDeliveryDisplays();
    void StartDelivery();
    void UpdateDelivery();
    void ShowMilesLeft(float miles);
    void UpdateDamageBar();
    int DeliveryReward() const;

    // Warnings.
    void BindWarnings(Binder& bind);
    void PrepareEngineGauge();
    Task SlowMotionRoutine(float slowScale, float duration);
    void EndSlowMotion();

    // Ranked races.
    void BindOnline(Binder& bind);
    void OpenLobby(const std::string& opponentName);
    Task AgreeButtonPressed();
    void CheckInternetConnectivity();
    void Disconnect();  // Backs out of the lobby, or forfeits once the player has agreed.
    void WriteToLeaderboard() const;
    void LogToLeaderBoard(float raceSeconds) const;  // The older board's; nothing calls it.
    static void PlayerWinLog();
    static void PlayerLoseLog();

    // Controls and pause.
    void BindScreen(Binder& bind);
    void ShowShiftLayout();
    void CloseCurtainFor(std::string scene);

    // Lessons.
    void BindLesson(Binder& bind);
    void AddDashboardButtons();
    void LookForCarAhead();
    void BeginLessonWithCurtain();
    static void StopLesson();
};

}  // namespace zv
