// Deliveries, the engine gauge and slow motion, in the real race scene.
#include "cars/CarController.h"
#include "engine/ui/Image.h"
#include "race/delivery/DeliveryRules.h"
#include "race/start/Counter.h"
#include "support/RaceTest.h"

namespace zv {
namespace {

using enum TimeAttackType;

TEST(DeliveryRules, SetsTheTermsByTheCarAndTheTrafficByTheLevel) {
    struct Terms {
        float kmph, torque;
        int miles, seconds;
    };
    // The results are cut to whole miles and seconds before they are compared. The reward is 200 *
    // 0.7 = 140 a mile, so the 3 mile job pays 420.
    for (const Terms& job : {Terms{150, 150, 2, 93}, {200, 300, 3, 102}, {250, 400, 4, 108}, {300, 600, 6, 131}}) {
        EXPECT_EQ(int(DeliveryRules::ComputeDistanceMiles(job.kmph, job.torque)), job.miles);
        EXPECT_EQ(int(DeliveryRules::ComputeTimeSeconds(job.miles, job.kmph, 0)), job.seconds);
        EXPECT_EQ(DeliveryRules::Reward(job.miles, 200, 0.7f), 140 * job.miles);
    }
    // Level 10 still has the traffic of level 0, and the next step begins at 11. Japan gets less
    // at each level tested.
    for (const auto& [level, usual, japan] :
         {std::tuple{0, 5, 3}, {10, 5, 3}, {11, 8, 4}, {50, 20, 11}, {99, 25, 12}}) {
        EXPECT_EQ(DeliveryRules::GetIntensity(level, false), usual) << level;
        EXPECT_EQ(DeliveryRules::GetIntensity(level, true), japan) << level;
    }
}

class Delivery : public RaceTest {
protected:
    void Begin(TimeAttackType kind) {
        // Set before the street opens, because the scene prepares the job for this kind as it
        // loads.
        Data().timeAttackType = kind;
        OpenStreet(StreetPlayType::TimeAttack);
        StartRace();
    }
    void Arrive() {
        // Puts the car at the finish instead of driving there. The frames that follow let the race
        // notice it.
        MoveTo(Race().playerCar, Race().distanceValue * 3525);
        Frames(2);
    }
};

TEST_F(Delivery, PaysWhatItPromisedWhateverFollowsTheFinish) {
    Data().progress.xp = 6;
    // Gives all gears the same torque so that the terms are known: 3 miles, 102 seconds shown as
    // 01:42, and 420 in reward.
    for (Gears::Gear& gear : Data().SelectedCar()->gearSet.gears) gear.torque = 300;
    Data().timeAttackType = ParcelDelivery;
    OpenStreet(StreetPlayType::TimeAttack);
    for (const char* text : {"Deposit", "200", "3 Miles", "01:42", "420", "3.00 mi"}) EXPECT_TRUE(Shows(text)) << text;
    StartRace();
    Arrive();
    // The delivery is already complete, so neither this damage nor the second verdict may change
    // the result or add a loss.
    Race().ApplyDamage(1);
    Race().WinnerTimeAttack("", true, false);
    Run(1);
    // The 620 is the 420 reward plus the 200 deposit coming back.
    EXPECT_TRUE(Shows("DELIVERY COMPLETED") && Shows("+620"));
    EXPECT_EQ(Data().progress.playerLosses, 0);
    Tap("Result/Box/Continue");
    EXPECT_EQ(Coins(), 5420);
}

TEST_F(Delivery, EachLoadTakesItsOwnShareOfDamage) {
    for (const auto& [kind, survives] : {std::pair{FoodDelivery, 5}, {ParcelDelivery, 1}, {CarDelivery, 0}}) {
        Begin(kind);
        int knocks = 0;
        // Counts the knocks that were survived, since the break skips the increment. A parcel
        // takes the first 0.25 and is lost at the second, which leaves 1.
        for (; knocks < 5; ++knocks) {
            Race().ApplyDamage(0.25f);
            if (Race().raceEnded) break;
        }
        EXPECT_EQ(knocks, survives);
        EXPECT_FALSE(Race().raceWin);
    }
}

TEST_F(Delivery, TrafficComesFromAfarAndDoesNotRamACustomersCar) {
    Begin(CarDelivery);
    for (const CarRecord& traffic : Race().ingameCarsLst) EXPECT_GT(std::abs(traffic->X()), 100);

    // One that has used up its lane change comes up fast behind the standing player.
    const CarRecord& traffic = Race().ingameCarsLst.front();
    traffic->carPlaceIngame->SetPosition(Race().playerCar->Position() - Vec3(30, 0, 0));
    // Rules out a lane change for longer than the 3 seconds run below, so braking is the only way
    // to avoid the player.
    traffic->controller->nextLaneChangeTime = Time::Now() + 10;
    traffic->controller->SetDefinedSpeedLimit(150);
    Run(3);
    EXPECT_FALSE(Race().raceEnded);
    EXPECT_NEAR(Race().playerCar->X() - traffic->X(), 8, 2);
}

TEST_F(Delivery, ACustomersCarIsNotTheStockOne) {
    Begin(CarDelivery);
    Car& driven = *Race().playerCar->car;
    driven.engineHealth = 5;
    EXPECT_EQ(Data().stockCarCondition.Get(driven.type)->engineHealth, 100);
}

TEST_F(Delivery, TheGaugeChangesColourAndWarnsOnce) {
    Begin(FoodDelivery);
    const auto colourAt = [](float share) {
        Race().UpdateEngineTemperatureUI(share);
        return Race().engineTempImage->GetColor();
    };
    EXPECT_EQ(colourAt(0.59f).b, 1);
    EXPECT_EQ(colourAt(0.6f), colourAt(0.84f));
    EXPECT_NE(colourAt(0.6f), colourAt(0.59f));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(colourAt(0.85f), Color::red);
    // Slow motion lasts about 3 seconds: it still holds after 2.9 and is over after 3.1. Only then
    // can the next hot reading show that the warning does not repeat.
    Run(2.9f);
    EXPECT_EQ(Time::Scale(), 0.3f);
    EXPECT_TRUE(Shows("Reduce frequent redlining"));
    Run(0.2f);
    colourAt(0.9f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Delivery, SlowMotionRestoresOnlyWhatItChanged) {
    // Each entry interrupts slow motion after one second and gives the time scale expected later.
    // A second trigger must not take 0.3 as the scale to return to, and the end of slow motion
    // must not undo a pause or the finish's own 0.1.
    const std::vector<std::pair<std::function<void()>, float>> interruptions{
        {[] { Race().TriggerSlowMotion(0.3f, 3); }, 1},
        {[] { Race().PauseGame(true); }, 0},
        {[this] { Arrive(); }, 0.1f},
        {[] { Scenes::LoadNow(SceneNames::kRace); }, 1},
    };
    for (const auto& [interrupt, scale] : interruptions) {
        Begin(FoodDelivery);
        Race().TriggerSlowMotion(0.3f, 3);
        Run(1);
        interrupt();
        // Long enough for both the first slow motion and one triggered again by the interruption
        // to run out.
        Run(3.5f);
        EXPECT_EQ(Time::Scale(), scale);
        EXPECT_EQ(Time::FixedStep(), 0.02f);
    }
}

}  // namespace
}  // namespace zv
