// The set-up of each kind of race.
#include "cars/CarController.h"
#include "core/AudioManager.h"
#include "core/shell/LoadingAndUnloading.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "online/PlayerActivityReader.h"
#include "race/GamePlayManager.h"
#include "race/ParallaxScrolling.h"
#include "race/RaceKind.h"
#include "race/RaceRules.h"
#include "race/camera/CameraMovement.h"
#include "race/hud/HudUpdater.h"
#include "race/hud/LifeScale.h"
#include "race/hud/PlayerAchievementLogs.h"
#include "race/start/Counter.h"
#include "race/start/RacingFee.h"
#include "race/start/ThreeTwoOneGo.h"
#include "race/start/TyreHeat.h"
#include "race/online/FakeMultiplayerLobby.h"

namespace zv {
namespace {

// The list of names must be longer than this, or neither range in DrawOpponentName has anything to
// draw.
constexpr int kOnlineNamesFrom = 300;
constexpr int kStreetCars = 6, kStreetCarsInJapan = 3;
constexpr float kBurnOutSeconds = 10, kSecondsFromFeeToMeter = 1;
constexpr float kFinishOutOfTheWay = -1;  // Miles: a street race may borrow a map that has a finish line.

constexpr float kDragGridSize = 4, kStreetGridSize = 4.5f, kStreetSize = 10, kZoomRate = 2;
constexpr float kLazyFollowRate = 2;

constexpr int kMeterPlace = 2, kWidgetPlace = 3;  // Among their siblings.

// A rival brings a picture of their own. Otherwise a step of 1 to count - 1 is added to the
// player's index and wrapped, so it cannot land on the player's picture: with 8 pictures, own
// index 5 and step 3, it gives 0. At least two pictures are needed.
SpritePtr DrawOpponentPicture() {
    const GameData& game = *GameData::gameData;
    if (RaceKind::IsRival()) return game.rival->personImage;
    const int count = int(game.avatarPics.size());
    return game.avatarPics.at((game.selectedAvathar + Random::Between(1, count - 1)) % count);
}

void PlayRaceMusic(std::string_view usual) {
    const GameData& game = *GameData::gameData;
    const bool secondSeries = RaceKind::IsRival() && std::ranges::count(game.rivals_2, game.rival) > 0;
    PlayBG(secondSeries ? "NewGamePlayMusic" : usual);
}

// Takes the logger for the plain case; an online race or a rival race overrides it, in that order.
void LogRaceStarted(void (*logOrdinaryRace)()) {
    if (RaceKind::IsOnline()) {
        PlayerActivityReader::LogOnlineRaceStarted();
    } else if (RaceKind::IsRival()) {
        PlayerActivityReader::LogRivalRaceStarted();
    } else {
        logOrdinaryRace();
    }
}

}  // namespace

// The prize, the opponent's picture and the map come first because the set-ups below use them:
// OpenEntryFee needs the first two and FillLanes the map.
void GamePlayManager::SetPlayTypes() {
    const GameData& game = *GameData::gameData;
    cameraResizeable = true;
    winningcoin = game.GetWinningCoinAmount();
    oponentAvathar = DrawOpponentPicture();
    maps = LoadMaps();
    CurrentMap = maps.Get(game.selectedMap);

    if (game.raceType == RaceType::Multiplayer) SetUpMultiplayer();
    if (game.raceType == RaceType::Drag) SetUpDrag();
    if (game.raceType == RaceType::Street) SetUpStreet();
}

// Readies the lobby and the cars but no clock or progress bar; StartMultiplayerMatch adds those
// when the lobby reports its match finished.
void GamePlayManager::SetUpMultiplayer() {
    CreateBurnOutMeter();
    fakeMultiPlayerLoby->GetNode().SetActive(true);
    fakeMultiPlayerLoby->MatchFinished.Add(this, &GamePlayManager::StartMultiplayerMatch);
    EnableOnScreenButtons();  // No race follows, so the pause button is the way out.
    // FillLanes finds the track and car positions, so the cars can be placed only after it.
    FillLanes();
    SetAllPlayersInstartingPos();
    PlaceAndFillCar();
}

void GamePlayManager::StartMultiplayerMatch() {
    clock = AddToScreen(*clockPrefab).Get<Counter>();
    clock->ClockMode(Counter::mode::stopwatch);
    progressBarinGame = &AddToScreen(*progressBar);
    stage = RaceStages::BurnOut;
}

// Control passes through events: paying the fee shows the tyre meter a second later, and the end
// of the ten-second burn-out timer starts the launch. The listeners are in place before the fee
// box opens, so that no payment goes unheard.
void GamePlayManager::SetUpDrag() {
    cameraMovement->cameraFollowingSpeed = kLazyFollowRate;
    greeenLightOn = false;
    // The time scale is global to the engine, so set-up puts it to normal speed itself.
    Time::SetScale(1);

    clock = AddToScreen(*clockPrefab).Get<Counter>();
    clock->currentMode = Counter::mode::timer;
    clock->SetElapseTime(kBurnOutSeconds);
    clock->Timefinished.Add(this, &GamePlayManager::InvokeStartingSequance);
    clock->Timefinished.Add(this, &GamePlayManager::HandOverToLaunch);

    racingFee->AfterPay.Add(this, [this] {
        LogRaceStarted(PlayerActivityReader::LogDragRaceStarted);
        // Delayed under a name so that EndRace can cancel it if the player forfeits within that
        // second.
        Invoke("AfterFeePayShowTyreHeatBar", kSecondsFromFeeToMeter, [this] { AfterFeePayShowTyreHeatBar(); });
    });
    LoadingAndUnloading::instance->LoadingFinished.Add(this, [this] { FixCameraSize(kDragGridSize, kZoomRate); });
    OpenEntryFee();

    DisableOnScreenButtons();
    CreateBurnOutMeter();
    playerAchievementLogs = AddToScreen(*playerAchievementPrefab).Get<PlayerAchievementLogs>();
    FillLanes();
    progressBarinGame = &AddToScreen(*progressBar);
    PlayRaceMusic("defaultmusic");
    SetAllPlayersInstartingPos();
    PlaceAndFillCar();

    if (!GameData::gameData->gameInitialSettings.dragRaceTutorialPlayed) {
        // The dashboard's buttons must be in allButtons before SetDragRaceTutorial hands that list
        // to the tutorial.
        AddDashboardButtons();
        SetDragRaceTutorial();
    }
}

void GamePlayManager::SetUpStreet() {
    // Any street race can start this lesson, not just a touge, until it is marked as played.
    if (!GameData::gameData->gameInitialSettings.tougeRaceTutorialPlayed) SetTougeRaceTutorial();
    isLineSwitchable = giveIndicator = true;
    cameraMovement->cameraFollowingSpeed = CameraMovement::kLockedOn;
    EnableOnScreenButtons();
    // The event belongs to the class and not to one camera, so it is reached without
    // cameraMovement.
    CameraMovement::updateOnCameraIcones.Add(this, &GamePlayManager::EnemyIndicator);
    FillLanes();
    numofCars = RaceKind::IsOnJapanMap() ? kStreetCarsInJapan : kStreetCars;

    switch (GameData::gameData->streetPlayType) {
        case StreetPlayType::Cruise: SetUpCruise(); break;
        case StreetPlayType::CatchTheFlag:
            SetALLPlayersInStreet(1);
            PlaceAndFillCar();
            break;
        case StreetPlayType::Touge: SetUpTouge(); break;
        case StreetPlayType::TimeAttack: SetUpDelivery(); break;
    }
}

void GamePlayManager::SetUpCruise() {
    SpreadTrafficForLongDrive();
    // A cruise has no fee and no countdown, so it is in the Race stage from the start.
    stage = RaceStages::Race;
    engineTempBarObj->SetActive(true);
    PlayBG("defaultmusic");
    SetALLPlayersInStreet(0);
    PlaceAndFillCar();
    PlayerActivityReader::LogCruiseStarted();
}

void GamePlayManager::SetUpTouge() {
    // Attaches its listeners to the fee box and the countdown before OpenEntryFee shows the box.
    StartOnCountdown(PlayerActivityReader::LogTougeRaceStarted, &GamePlayManager::ReleaseTouge);
    OpenEntryFee();
    PlayRaceMusic("tougerun");
    lifeScale = AddToScreen(*lifePrefab).Get<LifeScale>();
    SetALLPlayersInStreet(1);
    PlaceAndFillCar();
    const GameData& game = *GameData::gameData;
    lifeScale->SetImages(game.avatarPics.at(game.selectedAvathar), oponentAvathar);
}

// Paying the fee holds the car on its brake and plays the countdown; the end of the countdown
// frees the car, enters the Race stage, widens the view from 4.5 to 10 and calls go. Both function
// pointers are captured by value, because the listeners outlive this call.
void GamePlayManager::StartOnCountdown(void (*logStart)(), void (GamePlayManager::*go)()) {
    stage = RaceStages::LaunchControl;
    LoadingAndUnloading::instance->LoadingFinished.Add(this, [this] { FixCameraSize(kStreetGridSize, kZoomRate); });
    racingFee->AfterPay.Add(this, [this, logStart] {
        LogRaceStarted(logStart);
        playerCar->controller->brake = true;
        // The button is disabled along with the held brake, or the player could release the car by
        // tapping it.
        hudUpdater->DisableBrake();
        threeTwoOneGo->PlayAnimaton();
    });
    threeTwoOneGo->afterThreeTwoOneGoAct.Add(this, [this, go] {
        playerCar->controller->brake = false;
        hudUpdater->EnableBrake();
        stage = RaceStages::Race;
        cameraSize = kStreetSize;
        cameraResizeable = true;
        UpdateSortingLayer();  // The zoom follows the player's lane from now on.
        (this->*go)();
    });
}

void GamePlayManager::ReleaseTouge() {
    startRace();
    engineTempBarObj->SetActive(true);
    // Records marked isEnemy are passed over, so the opponent is not set rolling as traffic.
    for (const CarRecord& record : ingameCarsLst) {
        if (!record->isEnemy) SetTrafficRolling(*record);
    }
}

// CurrentMap must be set before this runs. The map and the miles go to static members of
// ParallaxScrolling, and raceEndpos is filled in later, when the finish line is placed.
void GamePlayManager::FillLanes() {
    ParallaxScrolling::map = CurrentMap;
    ParallaxScrolling::miles =
        RaceKind::IsDragLike() ? RaceRules::StripMiles(GameData::gameData->distance) : kFinishOutOfTheWay;
    ParallaxScrolling::FinishLinePlaced.Add(this, [this](float x) { raceEndpos = x; });
    GameData::UpdateLayers();
    CurrentMap->FindTrackPositons();
    FindCarPlaceingPositions();
}

// Online opponents have the later names to themselves.
std::string GamePlayManager::DrawOpponentName() {
    const std::vector<std::string>& names = GameData::gameData->avatarNames;
    const int count = int(names.size());
    // With 500 names an online race draws from index 300 to 499 and any other race from below 200.
    return names.at(RaceKind::IsOnline() ? Random::Between(kOnlineNamesFrom, count - 1)
                                         : Random::Below(count - kOnlineNamesFrom));
}

void GamePlayManager::OpenEntryFee() {
    const GameData& game = *GameData::gameData;
    // An offline rival race takes its fee box from the rival; an online race goes on to the drawn
    // names and the lobby.
    if (RaceKind::IsRival() && !RaceKind::IsOnline()) {
        racingFee->OpenFeeBox(*game.rival);
        return;
    }
    // Kept so that the fee box and the lobby name the same opponent.
    const std::string name = DrawOpponentName();
    racingFee->OpenFeeBox(RaceRules::EntryFee(winningcoin), oponentAvathar, name, DrawOpponentName(), game.progress.xp,
                          TruncToInt(winningcoin));
    if (RaceKind::IsOnline()) OpenLobby(name);
}

void GamePlayManager::CreateBurnOutMeter() {
    Node& meter = burnOutMeter->Instantiate(&*canvas);
    meter.SetSiblingIndex(kMeterPlace);
    // The meter needs its way back to this manager; burnOutMeter stays the prefab, and
    // burnOutMeterIngame is the copy on screen.
    meter.Get<TyreHeat>()->manager = this;
    burnOutMeterIngame = meter.Get<Animator>();
}

// Each new widget takes place 3 and pushes earlier ones back: in SetUpDrag the clock, the
// achievement log and the progress bar, added in that order, end at 5, 4 and 3.
Node& GamePlayManager::AddToScreen(const Prefab& prefab) {
    Node& widget = prefab.Instantiate(&gamePlayButtonsAnimator->GetNode());
    widget.SetSiblingIndex(kWidgetPlace);
    return widget;
}

}  // namespace zv
