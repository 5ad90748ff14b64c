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
    void OppFalseStarWin();

    // The result's buttons and ads.
    void BackToMenu();
    void PlayDoubleRewardedAd();
    void PlayInterstitialAdConform();
    void PlayInterstitialAd();
    void OnInterstialClosed();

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
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    // Set-up.
    void SetUpMultiplayer();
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
    void CopyStage();

    // Traffic.
    void BindTraffic(Binder& bind);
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

    // The finish. A delivery shares the first four.
    void EndRace();
    void RecordOutcome(bool won);
    static int AwardExperience(bool won);  // Gives the figure to show.
    void ConcludeResult();
    void BindOutcome(Binder& bind);
    void DecideRace();
    RaceRules::Finish MeasureFinish() const;
    void MoveRankScore(bool won, const RaceRules::Finish& finish);
    int SettleWin();  // Each gives the coins to show.
    int SettleLoss();

    // Controls and pause.
    void BindScreen(Binder& bind);
    void ShowShiftLayout();
    void CloseCurtainFor(std::string scene);

    // Lessons.
    void BindLesson(Binder& bind);
    void AddDashboardButtons();
    void LookForCarAhead();
    static void StopLesson();
};

}  // namespace zv
