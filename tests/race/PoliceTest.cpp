// Pursuits in the real race scene, with a player whose speed the test dictates and whom no car can touch.
#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "cars/CarSoundManager.h"
#include "cars/DrivingRules.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "missions/MissionEvents.h"
#include "race/PayoutStates.h"
#include "race/police/PayoutPanelController.h"
#include "support/RaceTest.h"

namespace zv {
namespace {

using enum PoliceRadioState;

TEST(PoliceRules, LaysZonesAlongTheRoad) {
    using enum PoliceRules::Zone;
    constexpr auto kScan = PoliceRules::Zone::Scanning;
    for (const auto& [miles, zone] : {std::pair{0.85f, Clear},
                                      {0.95f, kScan},
                                      {1.2f, Heat},
                                      {1.65f, Heat},
                                      {1.75f, Clear},
                                      {2.75f, kScan},
                                      {3.0f, Heat}}) {
        EXPECT_EQ(PoliceRules::ZoneAt(miles), zone) << miles;
    }
}

// Tests both sides of each limit: tier 1 begins above 230 km/h and tier 2 at 310.
TEST(PoliceRules, MatchesThePoliceToTheCar) {
    for (const auto& [kmph, tier] : {std::pair{230.0f, 0}, {231.0f, 1}, {309.0f, 1}, {310.0f, 2}}) {
        EXPECT_EQ(PoliceRules::TierCeiling(kmph), tier) << kmph;
    }
    EXPECT_FLOAT_EQ(PoliceRules::ReductionFactor(200, 200, 6), 0.3f);
    // The factor is not monotonic: it falls from 0.3 to 0.1 as the first argument passes the
    // second, then rises again to about 0.206 at 320.
    EXPECT_FLOAT_EQ(PoliceRules::ReductionFactor(201, 200, 6), 0.1f);
    EXPECT_NEAR(PoliceRules::ReductionFactor(320, 200, 6), 0.206f, 0.001f);
}

// The results are held between 20 and 40 seconds. A speed of 250, above the car's top speed of
// 200, gets the minimum, and standing still gets the maximum.
TEST(PoliceRules, AnEscapeTakesTwentyToFortySeconds) {
    Car car;
    car.topspeed = 200;
    car.gearSet.gears = {{.torque = 0, .speed = 0}, {.torque = 900, .speed = 80}, {.torque = 700, .speed = 200}};
    EXPECT_NEAR(PoliceRules::EscapeSeconds(car, 100, 0), 31.4f, 0.1f);
    EXPECT_EQ(PoliceRules::EscapeSeconds(car, 100, 300), 20);
    EXPECT_EQ(PoliceRules::EscapeSeconds(car, 0, 0), 40);
    EXPECT_EQ(PoliceRules::EscapeSeconds(car, 250, 0), 20);
}

// The real cruise scene is opened and the player's speed is overwritten on every frame, so the
// timing of a pursuit doesn't depend on driving skill. Tests call Cruise first and then
// StartPursuit. After that they move from one radio state to the next with the Drive helpers, each
// wait having its own time limit.
class Police : public RaceTest {
protected:
    static constexpr float kFast = 190, kTooSlowToEscape = 160;  // Km/h, in a car that does 200.
    static constexpr float kMile = 3524.5f;

    // The default level of 4 is the lowest that draws the police. The player's collider is
    // switched off so that neither traffic nor cops can disturb the dictated speed;
    // SwerveIntoTheCop turns it on for a moment.
    void Cruise(int level = 4) {
        Data().progress.xp = level;
        OpenStreet(StreetPlayType::Cruise);
        Race().playerCar->carPlaceIngame->Get<Collider>()->SetEnabled(false);
    }
    // Drops the player 1.19 miles from the start, by the heat zone, where driving fast brings the
    // first radio state within 2 seconds.
    void StartPursuit() {
        MoveTo(Race().playerCar, Race().startingPos.x + 1.19f * kMile);
        ASSERT_TRUE(DriveTo(kFast, heatlevel1, 2));
    }

    // Forces the speed before each check of the condition, and returns whether it held in time.
    // The car's own acceleration and gear changes never get to matter, since the next check
    // overwrites them.
    [[nodiscard]] bool DriveUntil(float kmph, const std::function<bool()>& holds, float withinSeconds) {
        return RunUntil(
            [&] {
                CarController& car = *Race().playerCar->controller;
                const std::vector<Gears::Gear>& gears = car.car->gearSet.gears;
                // Top gear and a matching rpm keep the rest of the car in step with the forced
                // speed. At 190 in a car that does 200, the rpm is 95% of the way from idle to the
                // maximum.
                car.currentGear = car.currentGearTemp = int(gears.size()) - 1;
                car.gearTopSpeed = gears.back().speed;
                car.engineRPM = Lerp(DrivingRules::kIdleRpm, car.car->engine()->MaxRPM, kmph / car.car->topspeed);
                car.vehicleSpeed = kmph * DrivingRules::kUnitsPerKmph;
                return holds();
            },
            withinSeconds);
    }
    [[nodiscard]] bool DriveTo(float kmph, PoliceRadioState state, float withinSeconds) {
        return DriveUntil(
            kmph, [state] { return GamePlayManager::states == state; }, withinSeconds);
    }
    // The condition never holds, so this always lasts the full time. Its false result is expected
    // and therefore dropped.
    void Drive(float kmph, float seconds) {
        (void)DriveUntil(
            kmph, [] { return false; }, seconds);
    }
    // Waits for the police to fall back, then drives too slowly to get away until the attempt is
    // given up. The limit of 41 seconds lies just above the longest escape, which is 40.
    void FailAnEscape() {
        ASSERT_TRUE(DriveTo(kFast, cooldown, 100));
        ASSERT_TRUE(DriveUntil(
            kTooSlowToEscape, [] { return !Race().escapeToCool; }, 41));
    }
    // Lets the first cop take up the chase before stopping. The player then stands still until the
    // bust.
    void GetBusted() {
        ASSERT_TRUE(DriveUntil(
            kFast, [] { return Cop().chasing; }, 5));
        ASSERT_TRUE(DriveTo(0, busted, 60));
    }
    // The first cop is held alongside in the far lane, and the player steers into it from the next.
    void SwerveIntoTheCop() {
        const CarRecord& player = Race().playerCar;
        // Puts a car level with the player in the given lane and cancels any lane change under
        // way.
        const auto settle = [](const IngameCars& car, int lane) {
            car.controller->currentLine = lane;
            car.controller->isChangingLine = false;
            car.carPlaceIngame->SetPosition({Race().playerCar->X(), Race().track[lane].trackPosition.y, 0});
        };
        // Puts the cop back alongside on each check, as it would otherwise drift away before the
        // cars touch. The bump has happened when the player is back in lane 1.
        const auto isSentBack = [&] {
            settle(Cop(), 0);
            return player->controller->currentLine == 1;
        };
        const Ref<Collider> body = player->carPlaceIngame->Get<Collider>();
        settle(*player, 1);
        settle(Cop(), 0);
        body->SetEnabled(true);
        Tap("LaneUp");
        ASSERT_EQ(player->controller->currentLine, 0);
        ASSERT_TRUE(DriveUntil(kFast, isSentBack, 1));
        // Off again at once, so that one swerve counts as one hit.
        body->SetEnabled(false);
        Drive(kFast, 0.5f);
    }

    // With no cops on the road, at() throws instead of reading past the list. The cop returned
    // changes when the first one drops out, so longer checks must hold on to its nodes instead.
    static IngameCars& Cop() { return *Race().policeCarsList.at(0); }
    static int CopCount() { return int(Race().policeCarsList.size()); }
};

// Level 3 is left alone even at 190 km/h. At level 4 the player is noticed between 98 and 103
// km/h, although the heat zone is entered at either speed.
TEST_F(Police, LeaveNewAndLawfulDriversAlone) {
    Cruise(3);
    MoveTo(Race().playerCar, 1.19f * kMile);
    EXPECT_FALSE(DriveTo(kFast, heatlevel1, 3));
    EXPECT_EQ(GamePlayManager::states, idle);

    Data().gameInitialSettings.policeNotificationPlayed = false;
    Cruise();
    EXPECT_TRUE(Shows("Police on patrol"));
    MoveTo(Race().playerCar, 1.19f * kMile);
    EXPECT_FALSE(DriveTo(98, heatlevel1, 5));
    EXPECT_TRUE(Race().Heatzone);
    // The patrol notice has gone by itself in the meantime.
    EXPECT_FALSE(Shows("Police on patrol"));
    EXPECT_TRUE(DriveTo(103, heatlevel1, 1));
}

// Measured from the start, one cop is there at 1 second, two at 3.2 and still two at 29, four at
// 35, and the police fall back at 63. The second round shows that a finished pursuit leaves
// nothing behind to upset the next.
TEST_F(Police, APursuitRunsToItsTimetableAndEveryOneCanBeEscaped) {
    Cruise();
    for (int pursuit = 1; pursuit <= 2; ++pursuit) {
        StartPursuit();
        const float start = Time::Now();
        const float parkedAt = Cop().X();
        Drive(kFast, 1);
        EXPECT_EQ(CopCount(), 1);
        EXPECT_NEAR(Cop().X(), parkedAt, 3);  // Traffic may nudge it.
        EXPECT_EQ(AudioManager::audioManager->backGroundMusic->clip->Name(), "music/Chase1");
        Drive(kFast, 2.2f);
        EXPECT_EQ(CopCount(), 2);
        Drive(kFast, 25.8f);
        EXPECT_EQ(CopCount(), 2);
        Drive(kFast, 6);
        EXPECT_EQ(CopCount(), 4);

        ASSERT_TRUE(DriveTo(kFast, cooldown, 40)) << pursuit;
        EXPECT_NEAR(Time::Now() - start, 63, 0.2f);
        ASSERT_TRUE(DriveTo(kFast, escaped, 41));
        // Each clean escape pays 150, so the two rounds end at 5150 and 5300.
        EXPECT_EQ(Coins(), 5000 + 150 * pursuit);
        Drive(kFast, 1);
        EXPECT_TRUE(Shows("+150"));

        ASSERT_TRUE(DriveTo(kFast, idle, 30));
        Drive(kFast, 0.1f);
        EXPECT_FALSE(Shows("+150"));
        // Nothing of them is left on the road.
        EXPECT_EQ(CopCount(), 0);
        // What remains is the traffic and the player's own car; only the traffic has markers.
        EXPECT_EQ(Race().allcarsTransform->ChildCount(), Race().numofCars + 1);
        EXPECT_EQ(Race().indicatorParent->ChildCount(), Race().numofCars);
    }
}

// The player first passes the cop at full speed, and then holds a slow, a middling or a fast pace.
// In each case the gap must shrink to under 3 units.
TEST_F(Police, ACopWhoWasPassedComesAlongsideAtAnySpeed) {
    for (const float kmph : {40.0f, 120.0f, kFast}) {
        Cruise();
        StartPursuit();
        const auto lead = [] { return Race().playerCar->X() - Cop().X(); };
        ASSERT_TRUE(DriveUntil(
            kFast, [] { return Cop().chasingLocked; }, 5));
        EXPECT_TRUE(DriveUntil(
            kmph, [&] { return lead() < 3; }, 15))
            << kmph;
    }
}

TEST_F(Police, ACopsLampsFlashRedRedBlueBlue) {
    Cruise();
    StartPursuit();
    const Node& light = *Cop().manager()->SirenLightInstance();
    std::string flashes;
    // Starting from full brightness keeps the first look at a lamp from counting as a flash.
    std::map<std::string, float> glow{{"Red", 1.0f}, {"Blue", 1.0f}};
    const auto watch = [&] {
        for (auto& [lamp, before] : glow) {
            const float now = light.Require(lamp).Get<SpriteRenderer>()->color.a;
            // A flash is a rise in alpha since the last frame; exchange stores the new value and
            // hands back the old one.
            if (std::exchange(before, now) < now) flashes += lamp.front();
        }
        // Two whole cycles are searched for anywhere in the record, since watching may begin in
        // the middle of one.
        return flashes.find("RRBBRRBB") != std::string::npos;
    };
    EXPECT_TRUE(DriveUntil(kFast, watch, 3)) << flashes;
}

TEST_F(Police, LeavingTheZoneBeforeTheAttackEndsThePursuit) {
    Cruise();
    StartPursuit();
    Race().attackMode = false;  // As if the player had slowed down at once.
    MoveTo(Race().playerCar, Race().startingPos.x + 1.75f * kMile);
    Race().Heatzone = false;
    ASSERT_TRUE(DriveTo(60, cooldown, 1));
    // The cooldown must last more than 29 seconds and end by 31. Nobody gave chase, so no reward
    // is paid and the coins stay at 5000.
    EXPECT_FALSE(DriveTo(60, idle, 29));
    EXPECT_TRUE(DriveTo(60, idle, 2));
    EXPECT_EQ(Coins(), 5000);
}

TEST_F(Police, FailedEscapesRaiseTheStakesAndTheTierButAnotherChanceAlwaysComes) {
    Cruise();
    StartPursuit();
    int failures = 0;
    // The tier expected after each failure: it rises with the second and the fourth.
    for (const int tier : {0, 1, 1, 2}) {
        const float sinceFailure = Time::Now();
        ASSERT_TRUE(DriveTo(kFast, cooldown, 100)) << failures;
        // After a failed escape the police hold on for a minute before they fall back again.
        if (failures == 1) {
            EXPECT_NEAR(Time::Now() - sinceFailure, 60, 0.5f);
        }
        ASSERT_TRUE(DriveUntil(
            kTooSlowToEscape, [] { return !Race().escapeToCool; }, 41));
        ++failures;
        // Four failures raise the fine from 1000 to 2000 and the reward from 150 to 550, so the
        // escape at the end brings the coins to 5550.
        EXPECT_EQ(Race().fineAmount, 1000 + 250 * failures);
        EXPECT_EQ(Race().rewardAmount, 150 + 100 * failures);
        EXPECT_EQ(Race().spawnedCopLevel, tier);
        EXPECT_EQ(GamePlayManager::states, PoliceRules::TierAt(tier).heatState);
    }
    ASSERT_TRUE(DriveTo(kFast, cooldown, 61));
    ASSERT_TRUE(DriveTo(kFast, escaped, 41));
    EXPECT_EQ(Coins(), 5550);
}

TEST_F(Police, AnEscapeIsDecidedEvenWhenNoCopIsLeft) {
    Cruise();
    StartPursuit();
    Race().PoliceSpanner(0);  // With five on the road the new tier sends nobody, and the old one drops out.
    // A fatal failure inside a helper only leaves the helper, so this macro is needed to stop the
    // test as well.
    for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(FailAnEscape());
    ASSERT_TRUE(DriveUntil(
        kFast, [] { return CopCount() == 0; }, 20));
    EXPECT_TRUE(DriveTo(kFast, escaped, 41));
}

// Contact right at the start of the cooldown is ignored. After 3.1 seconds it counts, and the
// pursuit returns to its heat state instead of ending in an escape.
TEST_F(Police, TouchingACopSpoilsAnEscapeAfterAMomentsGrace) {
    Cruise();
    StartPursuit();
    ASSERT_TRUE(DriveTo(kFast, cooldown, 70));
    Race().ReportPoliceContact();
    EXPECT_FALSE(Race().hitDuringCooldown);
    Drive(kFast, 3.1f);
    Race().ReportPoliceContact();
    EXPECT_TRUE(DriveTo(kFast, heatlevel1, 41));
}

TEST_F(Police, AFastCarDrawsEachTierInTurnAndTheOldOneDropsOut) {
    Scenario::GiveCar(CarModel::R34);
    Cruise();
    // 310 km/h is the lowest speed that allows the highest tier, so all three get their turn.
    Race().InitializePoliceHeat(310);
    StartPursuit();
    // Keeps the nodes and not the list entry, because both references turn empty once the first
    // cop is removed.
    const Ref<Node> firstCar = Cop().carPlaceIngame, firstMarker = Cop().indicator;
    const float start = Time::Now();
    ASSERT_TRUE(DriveTo(kFast, heatlevel2, 40));
    EXPECT_NEAR(Time::Now() - start, 30, 0.2f);
    ASSERT_TRUE(DriveTo(kFast, heatlevel3, 40));
    EXPECT_FALSE(firstCar || firstMarker);
    EXPECT_EQ(Race().policeCarsList.back()->car->type, CarModel::Police_Car_L3);
    EXPECT_TRUE(DriveTo(kFast, cooldown, 61));
}

TEST_F(Police, SwervingIntoACopMakesItSmokeAndThenGiveUp) {
    Cruise();
    // With the traffic out of the way, the cop is the only car the player can hit.
    for (const CarRecord& traffic : Race().ingameCarsLst) traffic->carPlaceIngame->Get<Collider>()->SetEnabled(false);
    StartPursuit();
    Drive(kFast, 4);
    // Every hit lowers the cop's top speed, smoke starts with the third, and the sixth puts it out
    // of the chase.
    for (int hits = 1; hits <= 6; ++hits) {
        const float topSpeed = Cop().car->topspeed;
        ASSERT_NO_FATAL_FAILURE(SwerveIntoTheCop());
        EXPECT_EQ(Cop().controller->PolicarHit, hits);
        EXPECT_LT(Cop().car->topspeed, topSpeed);
        EXPECT_EQ(Cop().controller->smokeDust->emitting, hits >= 3) << hits;
        EXPECT_EQ(Cop().policeDeactivated, hits == 6) << hits;
    }
    EXPECT_TRUE(Cop().controller->brake);
    // The alpha is left out of the comparison, so only the hue of the marker counts.
    EXPECT_EQ(Cop().indicatorSRendrer->color.WithAlpha(1), Color::yellow);
}

TEST_F(Police, TrafficBehindStopsDuringAnAttack) {
    Cruise();
    StartPursuit();
    const CarRecord& traffic = Race().ingameCarsLst.front();
    for (const float offset : {-30.0f, 30.0f}) {
        MoveTo(traffic, Race().playerCar->X() + offset);
        Drive(kFast, 0.1f);
        // The car 30 units behind has to brake, while the one 30 units ahead drives on.
        EXPECT_EQ(traffic->controller->chasingOverride && traffic->controller->brake, offset < 0);
    }
}

TEST_F(Police, APlayerWhoStopsShortOfThemIsFetchedFromBehind) {
    static constexpr float kCarLength = 5.5f;  // World units; cars pass through each other.
    Cruise();
    StartPursuit();
    EXPECT_TRUE(DriveTo(0, Arrested, 25));
    EXPECT_TRUE(DriveTo(0, busted, 40));
    const IngameCars& player = *Race().playerCar;
    for (const CarRecord& cop : Race().policeCarsList) {
        // Only cops in the player's own lane can overlap the player, so the others aren't
        // measured.
        if (std::abs(cop->Position().y - player.Position().y) < 0.1f) {
            EXPECT_GT(std::abs(player.X() - cop->X()), kCarLength);
        }
    }
}

TEST_F(Police, ABustImpoundsOneCarAndEndsTheChase) {
    // The new car goes into the second garage space and is the one raced, so index 1 should be
    // impounded and the selection should fall back to 0.
    const CarPtr raced = Scenario::GiveCar(CarModel::Civic_EK7);
    int results = 0;
    Cruise();
    MissionEvents::OnRaceFinished.Add(&Race(), [&] { ++results; });
    StartPursuit();
    GetBusted();
    EXPECT_TRUE(Race().bustedCameraPic->GetSprite());  // The picture of the moment.
    EXPECT_EQ(Data().selectedCar, 0);
    EXPECT_EQ(PayoutStates::impoundedCarIndex, 1);
    // No escape has failed, so this is the base fine without any of the steps of 250.
    EXPECT_EQ(raced->policeFine, 1000);

    const int cops = CopCount();
    // Two and a half minutes at a standstill would let any leftover timer change the state, send
    // more cops or report the result a second time.
    Drive(0, 150);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GamePlayManager::states, busted);
    EXPECT_EQ(CopCount(), cops);
    EXPECT_FALSE(Cop().carSoundManager->sirenSource->IsPlaying());
    EXPECT_EQ(results, 1);
    // The impounding must survive a restart, and only for the car that was caught.
    Restart();
    EXPECT_FALSE(Data().garageSpaces[0]->isImpounded);
    EXPECT_TRUE(Data().garageSpaces[1]->isImpounded);
}

TEST_F(Police, TheFineIsChargedOnceAndOnlyWhenItCanBePaid) {
    // One coin short of the base fine of 1000, so the first payment has to be refused.
    Data().progress.SetCoins(999);
    Cruise();
    StartPursuit();
    GetBusted();
    Tap("PayFine");
    Frames();
    PayoutPanelController& panel = *PayoutPanelController::instance;
    panel.PayNow();
    EXPECT_EQ(Coins(), 999);
    EXPECT_TRUE(Data().SelectedCar()->isImpounded);

    panel.AdReward();
    panel.PayNow();
    // The reward covers the fine, so the coins end where they began, and paying again must take
    // nothing more.
    panel.PayNow();
    EXPECT_EQ(Coins(), 999);
    EXPECT_FALSE(Data().SelectedCar()->isImpounded);
}

}  // namespace
}  // namespace zv
