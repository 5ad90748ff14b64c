// The car in the real race scene, driven by the keys.
#include <set>

#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "cars/CarSoundManager.h"
#include "cars/DrivingRules.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "missions/MissionEvents.h"
#include "race/Map.h"
#include "support/RaceTest.h"

namespace zv {
namespace {

// Drives the race through its stages with key presses. A full run calls BurnOutFor, Launch and
// then ShiftAt, in that order, because each step leaves keys held for the next: the burn-out
// returns with space down, and the launch lifts it but keeps w down.
class CarInRace : public RaceTest {
protected:
    static CarController& Player() { return *Race().playerCar->controller; }
    static void FitToPlayer(CarParts kind, int number) { Fit(*Data().SelectedCar(), kind, number); }

    void OpenEmptyStreet() {
        OpenStreet(StreetPlayType::Cruise);
        // Traffic is hidden so that no other car disturbs long runs at full speed.
        for (const CarRecord& traffic : Race().ingameCarsLst) traffic->carPlaceIngame->SetActive(false);
    }
    void ShiftUp() {
        Strike("e");
        // Gives the shift time to take effect before a test looks at the gear or the messages.
        Run(0.2f);
    }
    void BurnOutFor(float seconds) {
        Open();
        Race().racingFee->Pay();
        RunToStage(RaceStages::BurnOut);
        Strike("e");
        Hold("space");
        Hold("w");
        // With zero seconds the pedal is pressed and lifted with no running time between, which
        // gives the cold-tyre case.
        Run(seconds);
        Lift("w");
        RunToStage(RaceStages::LaunchControl);
        Run(0.3f);
    }
    void Launch() {
        // The throttle is already down when the race stage begins, and space is let go only then.
        Hold("w");
        RunToStage(RaceStages::Race);
        Lift("space");
    }
    void ShiftAt(float rpm) {
        // A failed ASSERT leaves only this helper; the calling test goes on, with its failure
        // recorded.
        ASSERT_TRUE(RunUntil([rpm] { return Player().engineRPM >= rpm; }, 20));
        ShiftUp();
    }
    // The revs at which a shift completes in the middle of the car's window.
    static float BestShift() {
        const CarController& car = Player();
        const DrivingRules::ShiftWindow window(car.car->engine()->MaxRPM, car.perfectShiftrange);
        // The press has to come early by what the revs change during the shift. For a middle of
        // 6500, a rate of 2000 and a delay of 0.1, that is 6300.
        return window.middle - car.shiftDeceleration * car.car->gearShiftDelay;
    }
};

// The motor rewrites its drive gear every frame; the garage car and its save keep the gears as tuned.
TEST_F(CarInRace, AnElectricCarsRaceLeavesItsSavedGearsAsTheyWere) {
    Scenario::GiveCar(CarModel::Taycan);
    Data().SaveData();
    // Kept as text, so nothing in the race can alter it before it is parsed for the comparison.
    const std::string before = Data().LoadDataFromLocal()->ToJson();
    const Gears tuned = Data().SelectedCar()->gearSet;
    BurnOutFor(7.5f);
    Launch();
    Run(6);
    // Shows that the motor really drove the car; unchanged gears would prove nothing otherwise.
    EXPECT_GT(Player().carSpeedInKmph, 60);
    EXPECT_EQ(Data().SelectedCar()->gearSet, tuned);
    Data().SaveData();
    const GameDataForSaving after = *Data().LoadDataFromLocal();
    // Looks at the last car owned, which is the one given at the start of the test.
    EXPECT_EQ(after.ownedCars->back().gears, GameDataForSaving::Parse(before).ownedCars->back().gears);
}

TEST_F(CarInRace, TheBurnOutIsGraded) {
    int perfectLaunches = 0;
    MissionEvents::OnPerfectLaunch.Add(&Data(), [&] { ++perfectLaunches; });
    // The two ends of the scale: no burn-out at all, and one long enough for the best grade.
    for (const auto& [seconds, grade] : {std::pair{0.f, "poor grip"}, {7.5f, "Maximum grip"}}) {
        BurnOutFor(seconds);
        EXPECT_TRUE(Shows(grade)) << Player().tempTyreHeat;
        // BurnOutFor leaves space held, and the next round must start with it up.
        Lift("space");
    }
    // Both rounds share the counter, so the cold one must not have counted as perfect.
    EXPECT_EQ(perfectLaunches, 1);
}

TEST_F(CarInRace, ShiftsAreGradedAndEachGearPaysOnce) {
    int perfectShifts = 0;
    MissionEvents::OnPerfectShift.Add(&Data(), [&] { ++perfectShifts; });
    BurnOutFor(7.5f);
    Launch();
    ShiftAt(BestShift());
    EXPECT_TRUE(Shows("PERFECT SHIFT"));
    EXPECT_TRUE(Shows("COINS 19"));
    // With 5500 too early and 7000 too late, the perfect window has to lie between them.
    ShiftAt(5500);
    EXPECT_TRUE(Shows("EARLY SHIFT"));
    ShiftAt(7000);
    EXPECT_TRUE(Shows("LATE SHIFT"));

    const int score = Race().score;
    EXPECT_GE(score, 19);
    // Goes back down so that the same gear can be reached twice. The second perfect shift still
    // raises the event, but the score must stay where it was.
    Strike("q");
    Run(0.2f);
    // Sets the revs by hand instead of waiting for the car to reach them again in the lower gear.
    Player().engineRPM = BestShift();
    ShiftUp();
    EXPECT_EQ(perfectShifts, 2);
    EXPECT_EQ(Race().score, score);
}

TEST_F(CarInRace, ACleanQuarterMileTakesFifteenSecondsBesideAQuieterOpponent) {
    BurnOutFor(7.5f);
    Launch();
    const IngameCars& opponent = *Race().enemyplayerCar;
    // Three well-timed shifts take the car from first gear to fourth.
    for (int gear = 1; gear < 4; ++gear) ShiftAt(BestShift());
    // The opponent plays at 35 percent of its own car's volume, the player at full volume.
    EXPECT_NEAR(opponent.carSoundManager->engineSound->masterVolume, 0.35f * opponent.car->soundvolume, 0.01f);
    EXPECT_NEAR(Player().soundManager->engineSound->masterVolume, Player().car->soundvolume, 0.01f);

    // The brake going on marks the end of the run, after which the elapsed time and top speed are
    // read.
    ASSERT_TRUE(RunUntil([] { return Player().manager->brakeApplied; }, 15));
    EXPECT_NEAR(Player().manager->elapsedTime, 15.4f, 0.3f);
    EXPECT_NEAR(Player().topSpeed, 143, 3);
}

TEST_F(CarInRace, ABeginnersOpponentsTakeSixteenToTwentyOneSeconds) {
    for (int level = 0; level <= 3; ++level) {
        Data().progress.xp = level;
        Open();
        StartRace();
        const CarManagement& opponent = *Race().enemyplayerCar->manager();
        // Waits half a second past the allowed 21, so a slightly slow opponent fails with its time
        // shown instead of running out of the wait.
        ASSERT_TRUE(RunUntil([&] { return opponent.brakeApplied; }, 21.5f)) << level;
        EXPECT_GE(opponent.elapsedTime, 16) << level;
        EXPECT_LE(opponent.elapsedTime, 21) << level;
    }
}

TEST_F(CarInRace, WearsTheSpoilerAndPaintOfTheGarageAndMenuInTheLightOfTheMap) {
    FitToPlayer(CarParts::Spoiler, 2);
    // The spoiler goes on first, so the repaint covers it as well.
    Data().SelectedCar()->ChangeAllColour(Color::red);
    // Expects pure red scaled by the light: on a map with light 0.6 the tint is (0.6, 0, 0, 1).
    // One matching car anywhere in the scene is enough.
    const auto showsRedSpoiler = [](float light) {
        return std::ranges::any_of(Scenes::Root().GetAllInChildren<CarManagement>(false), [light](const auto& view) {
            const auto& spoiler = view->Layer("Spoiler");
            return spoiler.part && spoiler.spriteRenderer->sprite->name == "cars/Civic_EK7/spoiler-2" &&
                   spoiler.Paint().PlainTint() == Color{light, 0, 0, 1};
        });
    };
    for (const char* scene : {SceneNames::kGarage, SceneNames::kMenu}) {
        Scenes::LoadNow(scene);
        Run(1);
        // Garage and menu show the paint at full light, whereas the race below uses the map's own.
        EXPECT_TRUE(showsRedSpoiler(1)) << scene;
    }
    OpenEmptyStreet();
    EXPECT_TRUE(showsRedSpoiler(Race().CurrentMap->lightIntensity));
    EXPECT_TRUE(Player().GetNode().Require("Beam").ActiveSelf());
}

TEST_F(CarInRace, TheKeysWorkNitrousHornAndLanes) {
    FitToPlayer(CarParts::Nos, 1);
    OpenEmptyStreet();
    Hold("tab");
    Hold("backquote");
    EXPECT_TRUE(Player().revHitOnNos);
    EXPECT_TRUE(Player().soundManager->hornSound.front()->IsPlaying());
    Lift("tab");
    Lift("backquote");
    EXPECT_FALSE(Player().revHitOnNos);
    EXPECT_FALSE(Player().soundManager->hornSound.front()->IsPlaying());

    // As many presses as there are lanes is at least one more than needed, which also checks that
    // the car stops at lane 0.
    for (int lane = 0; lane < Race().numOfCarsPos; ++lane) Strike("r");
    EXPECT_EQ(Player().currentLine, 0);
    Strike("f");
    EXPECT_EQ(Player().currentLine, 1);
    // From here the game is paused, so neither the lane key nor the throttle may have an effect.
    Tap("PauseButton");
    Strike("f");
    Hold("w");
    EXPECT_EQ(Player().currentLine, 1);
    EXPECT_FALSE(Player().accelerator);
}

TEST_F(CarInRace, APedalKeyThatIsHeldEarlyWorksOnceThePedalIsThere) {
    Open();
    // Both keys go down before the fee is paid, when there is no pedal yet to take them.
    Hold("w");
    Hold("e");
    Race().racingFee->Pay();
    Run(0.5f);
    EXPECT_FALSE(Player().accelerator);
    RunToStage(RaceStages::BurnOut);
    Run(1);
    // The held throttle is picked up late, but the held shift key is not, so the car stays in gear
    // 0.
    EXPECT_TRUE(Player().accelerator);
    EXPECT_EQ(Player().currentGear, 0) << "a shift needs a press of its own";
    Lift("w");
    EXPECT_FALSE(Player().accelerator);
}

TEST_F(CarInRace, FlatOutWithoutCoolingWarnsOnceThenSmokes) {
    const CarPtr car = Data().SelectedCar();
    // Without a cooling part, driving flat out wears the engine down.
    car->ClearSlot(CarParts::CoolingSystem);
    OpenEmptyStreet();
    ShiftUp();
    Hold("w");
    const auto warned = [] {
        return std::ranges::count(Toasts(), "Engine Slightly Damaged, Performance Dropped.") > 0;
    };
    ASSERT_TRUE(RunUntil(warned, 60));
    EXPECT_NEAR(car->engineHealth, 70, 1);
    Run(2.5f);
    // The warning comes with slow motion, which still holds here and has ended by the next check.
    EXPECT_LT(Time::Scale(), 0.5f);
    Run(1.5f);
    EXPECT_EQ(Time::Scale(), 1);
    // At about 70 health there is no smoke yet; it is expected only in the second half of the
    // test.
    EXPECT_FALSE(Player().smokeDust->emitting);

    // Serves two ends: the warning must not return, and the 40 seconds of driving wear the engine
    // below 20.
    EXPECT_FALSE(RunUntil(warned, 40));
    EXPECT_LT(car->engineHealth, 20);
    EXPECT_GT(Player().smokeDust->ParticleCount(), 0);
}

TEST_F(CarInRace, ABeginnerMeetsVariedOpponentsAndKeepsTheColourOfTheirRims) {
    std::set<CarModel> models;
    std::set<float> reds;
    for (int race = 0; race < 8; ++race) {
        // Eight races cover the levels 0 to 3 twice each.
        Data().progress.xp = race / 2;
        Open();
        // Allows performance points from 260 to 400.
        EXPECT_NEAR(Race().perfPointsValue, 330, 70);
        models.insert(Race().enemyplayerCar->car->type);
        reds.insert(Race().enemyplayerCar->car->body->color.r);
    }
    EXPECT_GT(models.size(), 2);
    // No two of the eight opponents may share a body colour, judged by the red part alone.
    EXPECT_EQ(reds.size(), 8);

    FitToPlayer(CarParts::Rims, 5);
    const PartPtr rims = Data().SelectedCar()->Slot(CarParts::Rims);
    rims->color = Color::blue;
    OpenStreet(StreetPlayType::Cruise);
    Run(30);
    EXPECT_EQ(Player().manager->Layer("BackRim").Paint().GetColor("_Color"), Color::blue);
    // The garage part must keep its colour as well, not just the wheel on show.
    EXPECT_EQ(rims->color, Color::blue);
}

TEST_F(CarInRace, AWornEngineStuttersButNeverIntoTheNextGear) {
    OpenEmptyStreet();
    ShiftUp();
    Hold("w");
    const auto stutters = [] { return Player().isEngineStuttering; };
    Player().car->engineHealth = 70;
    // At 70 health the engine has to run 30 seconds without a stutter; at 20 it must stutter.
    EXPECT_FALSE(RunUntil(stutters, 30));

    Player().car->engineHealth = 20;
    ASSERT_TRUE(RunUntil(stutters, 60));
    Run(0.2f);
    // A stutter drops the revs to 74 percent of 7000, which is 5180, and half a second after its
    // start they are back near 7000.
    EXPECT_NEAR(Player().engineRPM, 7000 * 0.74f, 100);
    Run(0.3f);
    EXPECT_NEAR(Player().engineRPM, 7000, 150);

    ASSERT_TRUE(RunUntil(stutters, 60));
    const float kmph = Player().carSpeedInKmph;
    // Shifts just as a stutter begins. If the revs of first gear came back in second, the speed
    // would jump by more than the 3 allowed.
    ShiftUp();
    Run(0.3f);
    EXPECT_EQ(Player().currentGear, 2);
    EXPECT_LT(Player().carSpeedInKmph, kmph + 3);
}

TEST_F(CarInRace, OneOnlineOpponentInTenGivesUpWhenFarBehind) {
    Data().isMultiplayer = true;
    Open();
    ASSERT_TRUE(RunUntil([] { return Shows("Continue"); }, 11));
    Race().OnlineRaceStart();
    RunToStage(RaceStages::Race);
    // Sets the opponent's quit value, puts the player `lead` units ahead and tells whether the
    // race ends within 0.3 seconds.
    const auto endsWith = [this](int valueQuit, float lead) {
        Race().enemyplayerCar->controller->valueQuit = valueQuit;
        MoveTo(Race().playerCar, Race().enemyplayerCar->X() + lead);
        return RunUntil([] { return Race().raceEnded; }, 0.3f);
    };
    Race().opponentFalseStarted = false;  // That would be the reason given instead.
    Run(1);
    // Each of the first two calls misses one condition: 89 is just too low a value, and 90 units
    // too short a lead. They come first because the third ends the race.
    EXPECT_FALSE(endsWith(89, 150));
    EXPECT_FALSE(endsWith(90, 90));
    EXPECT_TRUE(endsWith(90, 150));
    EXPECT_TRUE(Race().raceWin);
    EXPECT_TRUE(RunUntil([] { return Shows("Opponent Poor Network Connection!!!"); }));
}

// Starts with the player in lane 0 at x = 0, doing 120 on an empty street, so cops can be placed
// by lane and distance.
class CarAndPolice : public CarInRace {
protected:
    static constexpr float kKmph = 120;

    CarAndPolice() {
        Data().progress.xp = 6;
        OpenEmptyStreet();
        Cruise(Player(), 0, 0);
    }
    static void Cruise(CarController& car, int lane, float x) {
        car.GetNode().SetPosition(Race().track[lane].trackPosition + Vec3(x, 0, 0));
        car.currentLine = lane;
        car.currentGear = 4;
        car.currentGearTemp = 0;
        // The limit equals the speed, so the car holds its 120 instead of gaining on the others.
        car.definedSpeedLimit = car.carSpeedInKmph = kKmph;
        // The same speed in the units of the track; both fields must agree.
        car.vehicleSpeed = kKmph * DrivingRules::kUnitsPerKmph;
    }
    IngameCars& Cop(int lane, float x) {
        const CarRecord cop = Race().PoliceSpanner(0);
        cop->carPlaceIngame->SetActive(true);
        cop->controller->chasingOverride = true;
        Cruise(*cop->controller, lane, x);
        return *cop;
    }
};

TEST_F(CarAndPolice, SwervingIntoACopCostsItTopSpeed) {
    const IngameCars& cop = Cop(1, 0);
    const float topSpeed = cop.currentTopSpeed;
    Strike("f");
    // The cop fills lane 1 right beside the player, so the swerve ends back in lane 0.
    ASSERT_TRUE(RunUntil([&] { return Player().currentLine == 0; }, 1));
    EXPECT_EQ(cop.controller->PolicarHit, 1);
    EXPECT_LT(cop.car->topspeed, topSpeed);
    // Hits may lower the cop's top speed, but not below its escape speed.
    EXPECT_GE(cop.car->topspeed, cop.escapeSpeed);
}

TEST_F(CarAndPolice, RammingACopSlowsThePlayerAndTheCopsNearby) {
    // One cop straight ahead, one 30 units off in another lane and one 200 units off, to show how
    // far the slowdown spreads.
    const IngameCars &rammed = Cop(0, 8), &beside = Cop(2, 30), &distant = Cop(2, 200);
    Frames();
    // Stopped dead, so the player runs into it at 120.
    rammed.controller->vehicleSpeed = 0;
    ASSERT_TRUE(RunUntil([] { return Player().slowingDown; }, 1));
    EXPECT_TRUE(beside.controller->slowingDown);
    EXPECT_FALSE(distant.controller->slowingDown);
    Run(2.1f);
    EXPECT_FALSE(Player().slowingDown);
    // Once the slowdown is over the player must be below 84, having lost more than 30 percent.
    EXPECT_LT(Player().carSpeedInKmph, 0.7f * kKmph);
}

TEST_F(CarAndPolice, AnAttackingCopMovesOverUnlessAnotherIsInTheWay) {
    // The cops are only 2 units apart, so the inner one blocks the lane that the outer one wants.
    CarController &outer = *Cop(2, 20).controller, &inner = *Cop(1, 22).controller;
    // Keeps the inner cop in its lane for the first second.
    inner.policeLaneChangeTime = Time::Now() + 1;
    Race().attackMode = true;
    Run(0.9f);
    // After 0.9 seconds the inner cop has not moved, so the outer one must still be waiting.
    EXPECT_EQ(outer.currentLine, 2);
    Run(1.5f);
    // With the delay over, the inner cop goes for the player's lane, and the outer one takes the
    // place it leaves.
    EXPECT_EQ(inner.currentLine, 0);
    EXPECT_EQ(outer.currentLine, 1);
}

}  // namespace
}  // namespace zv
