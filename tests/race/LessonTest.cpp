/*
 * Deliveries are opened in the real race scene to check when the damage warning appears, how it
 * slows time and that it is remembered in the saved data. BeginDelivery starts a delivery and Says
 * then waits for a line of text.
 */
#include "frontend/tutorial/Tutorial.h"
#include "support/RaceTest.h"

namespace zv {
namespace {

class LessonTest : public RaceTest {
protected:
    // The type is set before the street is opened, so that the scene starts with it. Accepting the
    // fee lets the delivery go ahead.
    void BeginDelivery(TimeAttackType type) {
        Data().timeAttackType = type;
        OpenStreet(StreetPlayType::TimeAttack);
        Tap("feeAgree");
    }
    bool Says(const char* line) {
        // A negative expectation on this waits out the full 4 seconds.
        return RunUntil([line] { return Shows(line); }, 4);
    }
};

TEST_F(LessonTest, OnlyFragileDeliveriesBeginWithAWarningUntilThePlayerHasHadOne) {
    Data().gameInitialSettings.timeattackTutorialPlayed = false;
    BeginDelivery(TimeAttackType::FoodDelivery);
    EXPECT_FALSE(Tutorial::isOpen);

    BeginDelivery(TimeAttackType::ParcelDelivery);
    EXPECT_TRUE(Says("You can take maximum of 50% damage"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    Run(2.2f);
    // No tap is needed: the warning closes by itself and restores normal time.
    EXPECT_FALSE(Tutorial::isOpen);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // Read back from the saved data, so a flag set only in memory would not pass.
    EXPECT_TRUE(Data().LoadDataFromLocal()->gameinitialsettings->timeattackTutorialPlayed);

    for (const TimeAttackType type : {TimeAttackType::ParcelDelivery, TimeAttackType::CarDelivery}) {
        BeginDelivery(type);
        EXPECT_FALSE(Says("damage")) << "a warning again";
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
    }
}

TEST_F(LessonTest, ADeliveryWarningWaitsForTheLaneLessonAndGivesTheControlsBack) {
    GameInitialSettings& lessons = Data().gameInitialSettings;
    lessons.tougeRaceTutorialPlayed = lessons.gearShiftTutorialPlayed = lessons.timeattackTutorialPlayed = false;
    BeginDelivery(TimeAttackType::CarDelivery);
    RunToStage(RaceStages::Race);
    // The lane lesson is still open, so the warning has to hold back.
    EXPECT_FALSE(Shows("Do not make"));

    Tap("ShiftUp");
    Hold("w");
    for (const char* key : {"r", "f"}) Strike(key);  // One of the two has a lane.
    EXPECT_TRUE(Says("Do not make any kind of damage."));
    EXPECT_TRUE(Data().LoadDataFromLocal()->gameinitialsettings->tougeRaceTutorialPlayed);
    Tap("ShiftUp");  // It must not be taken for the lesson on gears.
    Run(2.2f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // Pausing works again only if the controls were handed back.
    Tap("PauseButton");
    EXPECT_TRUE(Race().IsPaused());
}

}  // namespace
}  // namespace zv
