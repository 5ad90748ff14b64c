// Launching, shifting, nitrous and the automated driver, on real cars.
#include "engine/base/Json.h"
#include "engine/input/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "support/DrivingTest.h"

namespace zv {
namespace {

using namespace DrivingRules;

// Places real cars on the proving ground and drives them by keys, by direct calls or by their own
// automated driver. Tests set the race stage themselves, because shifting and the opponents'
// behaviour depend on it.
class Drivetrain : public DrivingTest {
protected:
    CarController& PlayerWithNitrous() {
        const CarPtr car = Stock();
        Fit(*car, CarParts::Nos, 1);
        // A tank of 10 that lasts five seconds burns 2 units a second; the nitrous test relies on
        // this.
        car->nos()->nosLimit = 10;
        return Player(car);
    }
    CarController& Opponent() {
        CarController& opponent = road.Place(Stock(), {.isenemy = true});
        opponent.definedSpeedLimit = 70000;
        return opponent;
    }
};

TEST_F(Drivetrain, LaunchControlHoldsTheLimiterAndLettingGoDropsTheRevs) {
    CarController& car = Player();
    Hold("space");
    // Brake and throttle together hold the car at the line: the revs reach the limiter while x
    // stays 0.
    Hold("w");
    Run(4);
    EXPECT_EQ(car.engineRPM, 7000);
    EXPECT_EQ(car.GetNode().Position().x, 0);
    EXPECT_TRUE(car.frontDust->emitting) << "the starter drives its front wheels";
    EXPECT_FALSE(car.backDust->emitting);

    Lift("space");
    // Letting the brake go drops the revs to 70 percent of the limit: 0.7 * 7000 = 4900.
    EXPECT_NEAR(car.engineRPM, 4900, 1);
    EXPECT_TRUE(car.hudValues.launchControl);
    Run(0.5f);
    EXPECT_GT(car.bodyTilt, 0.5f);
    const Node& view = car.GetNode();
    // The car drives towards positive x, but its nose lies at -4 in the body's own axes.
    EXPECT_GT(view.Require("carBody").ToWorld().Point({-4, 0}).y, 0) << "the nose lifts";
    EXPECT_NE(view.Require("BackRim").LocalRotation(), 0);
    Hold("space");
    Lift("w");
    Run(0.5f);
    EXPECT_LT(car.bodyTilt, -0.5f);
}

TEST_F(Drivetrain, StockCarsMeetTheirTargetTimes) {
    const Json cars = Json::LoadAsset(AssetPath("data/cars.json"));
    for (const CarModel model : {CarModel::Civic_EK7, CarModel::Camaro, CarModel::Chiron, CarModel::Taycan}) {
        CarController& car = Player(Stock(model));
        const float target = cars["models"][ToString(model)]["quarterMile"].Float();
        EXPECT_NEAR(road.DriveQuarterMile(car, [this] { Frames(); }), target, 0.3f) << ToString(model);
        if (model == CarModel::Civic_EK7) {
            EXPECT_NEAR(car.carSpeedInKmph, 143, 3);
        }
        // Clears the road at once, so the next model runs alone.
        car.GetNode().DestroyNow();
    }
}

TEST_F(Drivetrain, NitrousEmptiesInFiveSecondsAndRefillsThreeAfterRelease) {
    CarController& car = PlayerWithNitrous();
    Hold("tab");
    // After 4.9 s about 0.2 units are left and the flame still burns; after 5.1 s the tank is
    // empty.
    Run(4.9f);
    EXPECT_TRUE(car.GetNode().Require("Nitrous/Burn").ActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(car.nosEmpty);
    EXPECT_FALSE(car.GetNode().Require("Nitrous/Burn").ActiveSelf());
    Lift("tab");
    // The refill waits three seconds, so at 2.9 s the level is exactly 0. At 4 s it has run for
    // one second and added about 1 unit.
    Run(2.9f);
    EXPECT_EQ(car.noslimit, 0);
    Run(1.1f);
    EXPECT_NEAR(car.noslimit, 1, 0.05f);
}

TEST_F(Drivetrain, NitrousGivesTheSameAtAnyFrameRateAndNothingWhilePaused) {
    // Runs one second of frames and returns the revs gained, in units of nospower. With
    // carDeceleration at 0 nothing else pulls the revs down. The expected 60 means one dose per
    // sixtieth of a second, whether that second has 30 frames or 144; a time scale of 0 gives
    // none.
    const auto gain = [this](int framesPerSecond, float timeScale) {
        CarController& car = PlayerWithNitrous();
        car.carDeceleration = 0;
        car.engineRPM = 2000;
        car.nos = true;
        Time::SetScale(timeScale);
        for (int frame = 0; frame < framesPerSecond; ++frame) runtime->Frame(1.f / float(framesPerSecond));
        const float doses = (car.engineRPM - 2000) / car.car->nos()->nospower;
        car.GetNode().DestroyNow();
        return doses;
    };
    EXPECT_NEAR(gain(30, 1), 60, 0.1f);
    EXPECT_NEAR(gain(144, 1), 60, 0.1f);
    EXPECT_EQ(gain(60, 0), 0);
}

TEST_F(Drivetrain, AShiftLiftsTheThrottleAndPressesItAgain) {
    CarController& car = Player();
    Data().vibration = true;
    int pulses = 0;
    Haptics::Pulsed().Add(&car, [&pulses] { ++pulses; });
    Hold("w");
    // The key is struck before the gear engages, so the target is the middle of the window
    // corrected by the change in revs over the shift delay.
    const float best = ShiftWindow(7000, car.perfectShiftrange).middle - car.shiftDeceleration * car.car->gearShiftDelay;
    ASSERT_TRUE(RunUntil([&] { return car.engineRPM > best - 10; }));
    Strike("e");
    EXPECT_FALSE(car.accelerator);
    EXPECT_EQ(car.hudValues.currentGear, "-");

    Run(0.2f);
    // W was held throughout, so the throttle comes back without a new key press.
    EXPECT_TRUE(car.accelerator);
    EXPECT_EQ(car.hudValues.currentGear, "2");
    EXPECT_NEAR(car.engineRPM, 4100, 150);
    EXPECT_GT(car.feedbacks.purfectshift, 18);
    EXPECT_GT(car.torqueBoost, 0);
    EXPECT_EQ(pulses, 2) << "for the button and for the gear";

    Strike("q");
    // W is let go during the shift, so there is no throttle to give back when first gear engages.
    Lift("w");
    Run(0.2f);
    EXPECT_EQ(car.currentGear, 1);
    EXPECT_FALSE(car.accelerator);
}

TEST_F(Drivetrain, ARefusedShiftGivesTheThrottleBack) {
    // In the lobby a shift begins but does not go through. Both ways in, the key and the direct
    // call, must end with the gear unchanged and the throttle restored.
    road.race->stage = RaceStages::Lobby;
    CarController& car = Player();
    Hold("w");
    for (const bool automatic : {false, true}) {
        automatic ? car.ShiftUp() : Strike("e");
        ASSERT_TRUE(car.gearShifting);
        Run(0.3f);
        EXPECT_EQ(car.currentGear, 1);
        EXPECT_FALSE(car.gearShifting);
        EXPECT_TRUE(car.accelerator);
    }
}

TEST_F(Drivetrain, TheAutomaticGearboxGoesUpAndComesBackDown) {
    Data().manualAuto = ManualAuto::Auto;
    CarController& car = Player();
    Hold("w");
    Run(12);
    EXPECT_EQ(car.currentGear, 4);
    Lift("w");
    Hold("space");
    Run(8);
    // Braking to a standstill brings the gearbox all the way down, with no key for the shifts.
    EXPECT_EQ(car.currentGear, 1);
    EXPECT_LT(car.carSpeedInKmph, kStandstillKmph);
}

TEST_F(Drivetrain, TheOpponentShiftsOneGearAtATime) {
    road.race->stage = RaceStages::LaunchControl;
    CarController& opponent = Opponent();
    Run(4);
    road.race->stage = RaceStages::Race;
    // Taken when the race begins, so the four seconds of staging do not count towards the time.
    const float start = Time::Now();
    for (int gear = 2; gear <= 4; ++gear) {
        ASSERT_TRUE(RunUntil([&] { return opponent.currentGear == gear; }));
        // The gear must still be the same 0.8 s after it was reached, which rules out a skipped or
        // doubled shift.
        Run(0.8f);
        EXPECT_EQ(opponent.currentGear, gear);
    }
    ASSERT_TRUE(RunUntil([&] { return opponent.GetNode().Position().x > ProvingGround::kQuarterMile; }, 20));
    EXPECT_NEAR(Time::Now() - start, 16.2f, 0.7f);
}

TEST_F(Drivetrain, TheOnlineOpponentOfTheHighestRankStillStartsAndShifts) {
    Data().isMultiplayer = true;
    Data().currentRank = Data().ranks.back();
    road.race->stage = RaceStages::BurnOut;
    CarController& opponent = Opponent();
    Run(1.5f);
    EXPECT_FALSE(opponent.accelerator);
    Run(4);
    road.race->stage = RaceStages::Race;
    // The brake has to be off within 0.55 s of the start.
    Run(0.55f);
    EXPECT_FALSE(opponent.brake);
    ASSERT_TRUE(RunUntil([&] { return opponent.currentGear == 4; }, 15));
    // The shift point lies 200 to 450 rpm below the limit, that is, above 6550 and at most 6800.
    EXPECT_GT(opponent.opponentShiftRPM, 7000 - 450);
    EXPECT_LE(opponent.opponentShiftRPM, 7000 - 200);
}

TEST_F(Drivetrain, TrafficSettlesAtItsSpeedLimit) {
    CarController& traffic = road.Place(Stock(), {});
    traffic.SetDefinedSpeedLimit(90);
    // Setting the limit picks a gear to suit it at once, before any frame has run.
    EXPECT_EQ(traffic.currentGear, 3);
    Run(20);
    EXPECT_NEAR(traffic.carSpeedInKmph, 90, 6);
}

TEST_F(Drivetrain, TrafficThatNeedsNoShiftStillLeavesNeutral) {
    CarController& traffic = road.Place(Stock(CarModel::Taycan), {});
    // Gear 0 is neutral. SetUp runs again so that the car starts from there and has to find a gear
    // by itself.
    traffic.currentGear = 0;
    traffic.SetUp();
    traffic.SetDefinedSpeedLimit(90);
    Run(20);
    EXPECT_NEAR(traffic.carSpeedInKmph, 90, 6);
}

TEST_F(Drivetrain, AThrottlePulseRepeatsUntilItIsStopped) {
    CarController& cop = road.Place(Stock(), {.isPolice = true});
    cop.chasingOverride = true;
    cop.StartHumanThrottle(1, 1);
    cop.StartHumanThrottle(0.3f, 9);  // Replaces the first; no rest is longer than 1.5 s.
    // Presses last 0.3 s and the rest of 9 s is cut to 1.5 s, so the next press runs from 1.8 s to
    // 2.1 s. The checks fall at 0.2, 0.4, 1.7 and 2.0 s.
    for (const auto& [seconds, pressed] : {std::pair{0.2f, true}, {0.2f, false}, {1.3f, false}, {0.3f, true}}) {
        Run(seconds);
        EXPECT_EQ(cop.accelerator, pressed) << Time::Now();
    }
    cop.StopHumanThrottle();
    // Four seconds is longer than the longest rest, so a pulse still running would show up.
    EXPECT_FALSE(RunUntil([&] { return cop.accelerator; }, 4));
}

TEST_F(Drivetrain, ReversingIsACrawlInFirstGearWhateverThePedals) {
    CarController& car = PlayerWithNitrous();
    Roll(car, 4, 140);
    Hold("w");
    Hold("tab");
    car.moveDir = {-1, 0, 0};
    Run(1);
    // Measured after the first second, once the car has gone from 140 km/h forward to crawling
    // back.
    const float x = car.GetNode().Position().x;
    Run(3);
    EXPECT_LT(car.carSpeedInKmph, 8);
    EXPECT_NEAR(car.engineRPM, 1000, 100);
    EXPECT_LT(car.GetNode().Position().x, x - 1);
    EXPECT_EQ(car.currentGear, 1);
    EXPECT_FALSE(car.accelerator || car.nos);
}

TEST_F(Drivetrain, ARivalAsFastAsThePlayerLetsGoOfItsNitrousOnceUnderWay) {
    Build(R"(<camera size="7.2"/>)");
    struct Case {
        bool rival;
        float x, topSpeed;
        bool asksForNitrous;
    };
    // The first row is the one case without nitrous. The other three each change a single
    // condition: the position, the top speed or being a rival.
    for (const Case& c : {Case{true, 50, 200, false}, {true, 0, 200, true}, {true, 50, 199, true}, {false, 50, 200, true}}) {
        Data().isrival = c.rival;
        const CarPtr car = Stock();
        Fit(*car, CarParts::Nos, 1);
        car->gearSet.ScaleTo(c.topSpeed);
        CarController& opponent = road.Place(car, {.isenemy = true}, 0, c.x);
        Frames(2);
        EXPECT_EQ(opponent.nos, c.asksForNitrous) << c.rival << " " << c.x << " " << c.topSpeed;
        EXPECT_FALSE(opponent.revHitOnNos) << "only an online opponent burns it";
        opponent.GetNode().DestroyNow();
    }
}

TEST_F(Drivetrain, OnTheDynoItRevsAndShiftsWithoutARaceAndStaysPut) {
    CarController& car = Player();
    // Without race requirements the car still revs and shifts, and its wheels turn, but its
    // position does not change.
    car.requarements = nullptr;
    car.accelerator = true;
    car.ShiftUp();
    Run(10);
    EXPECT_EQ(car.currentGear, 2);
    EXPECT_EQ(car.engineRPM, 7000);
    EXPECT_GT(car.wheelRpm, 0);
    EXPECT_EQ(car.GetNode().Position().x, 0);
}

TEST(DrivingFormulas, GradeShiftsAndLaunches) {
    // The window runs from 6000 to 7000 with its middle at 6500. The grade falls evenly to 0 at
    // both ends: 6150 gives 150 / 500 = 0.3.
    const ShiftWindow window(7000, {1000, 0});
    for (const auto& [rpm, grade] : {std::pair{5500.f, 0.f}, {6150, 0.3f}, {6500, 1}, {6750, 0.5f}, {7100, 0}}) {
        EXPECT_NEAR(window.Grade(rpm), grade, 1e-4f) << rpm;
    }
    using enum LaunchGrade;
    // The grade does not simply rise with heat: a poor band lies between good and maximum.
    for (const auto& [heat, grade] : {std::pair{0.f, Poor},
                                      {200, Average},
                                      {250, Good},
                                      {285.7143f, Poor},
                                      {312, Maximum},
                                      {420, Average},
                                      {480, Poor}}) {
        EXPECT_EQ(GradeLaunch(heat), grade) << heat;
    }
}

TEST(DrivingFormulas, AnIdlingEngineInATallGearAsksForALowerOne) {
    struct Case {
        int gear;
        float rpm, kmph;
        bool stuck;
    };
    // A gear that reaches 160 km/h at the limit of 7000 rpm.
    for (const auto& [gear, rpm, kmph, stuck] : {Case{5, 1000, 0, true},
                                                 {5, 1500, 4, true},
                                                 {2, 1000, 39, true},
                                                 {2, 1000, 40, false},  // A quarter of the gear's speed: it pulls.
                                                 {5, 1700, 10, false},  // Off idle: the revs are climbing.
                                                 {1, 1000, 0, false},   // Nothing lower to take.
                                                 {0, 1000, 0, false}}) {
        EXPECT_EQ(CannotPull(gear, rpm, 7000, kmph, 160), stuck) << gear << " " << rpm << " " << kmph;
    }
}

TEST_F(Drivetrain, MismatchedPartsHeatTheEngineAndCoolingCapsIt) {
    const CarPtr car = Stock();
    const EngineHeat stock = HeatFactors(*car, 100);
    Fit(*car, CarParts::Turbo, 4);
    EXPECT_FLOAT_EQ(HeatFactors(*car, 100).heating, 1.5f * stock.heating);
    EXPECT_FLOAT_EQ(HeatFactors(*car, 100).damage, 2 * stock.damage);
    Fit(*car, CarParts::Engine, 4);
    // The engine now matches the turbo, so 1.4 replaces the earlier 1.5; the two factors are not
    // multiplied.
    EXPECT_FLOAT_EQ(HeatFactors(*car, 100).heating, 1.4f * stock.heating) << "now the fuel system is too small";
    EXPECT_LT(stock.ceiling, 1);
    car->ClearSlot(CarParts::CoolingSystem);
    EXPECT_EQ(HeatFactors(*car, 100).ceiling, 1);
}

}  // namespace
}  // namespace zv
