/*
 * Covers the magazine in three layers: the fold geometry as pure functions, the scratch stamp on a
 * bare bitmap, and the book with its card inside the menu scene. The scene tests turn pages
 * through direct drags, taps or synthetic touches and then let time run, because a released page
 * moves by a tween and currentPage changes when it ends. The flag goToLastPageMagazine has to be
 * set before a magazine opens, as opening uses it up.
 */
#include <gmock/gmock.h>

#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/assets/Sprite.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "garage/magazine/Book.h"
#include "garage/magazine/BookGeometry.h"
#include "garage/magazine/ScratchMagazine.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using namespace BookGeometry;

TEST(BookGeometryTest, ThePanelGivesTheCirclesAndTheMasks) {
    const Frame frame = FromPanel(1000, 600);
    EXPECT_FLOAT_EQ(frame.radius1, 500);
    // The diagonal of one page, 500 wide and 600 high: the root of 500² + 600² is 781.02. The
    // first circle has the page width as its radius.
    EXPECT_NEAR(frame.radius2, 781.02, 0.01);
    EXPECT_EQ(frame.clippingPlaneSize, Vec2(1600, 1800));
    EXPECT_EQ(frame.nextPageClipSize, Vec2(500, 1800));
    EXPECT_EQ(frame.ebl, Vec2(-500, -300));

    // Points far out on different sides. Whatever the pointer does, the corner must stay within
    // both circles, or the paper would appear to stretch.
    for (const Vec2& far : {Vec2(-3000, 2000), Vec2(4000, -10), Vec2(0, 5000), Vec2(-2000, -2000)}) {
        const Vec2 c = FoldPoint(far, frame);
        EXPECT_LE(glm::distance(c, frame.sb), frame.radius1 + 0.01f) << far.x << " " << far.y;
        EXPECT_LE(glm::distance(c, frame.st), frame.radius2 + 0.01f) << far.x << " " << far.y;
    }
    EXPECT_EQ(FoldPoint({100, -100}, frame), Vec2(100, -100)) << "a point the paper reaches is its own";
}

// The fold is the line halfway between the corner's rest and where it is, and it never crosses the spine.
TEST(BookGeometryTest, TheFoldBisectsTheCornersWay) {
    const Frame frame = FromPanel(1000, 600);
    // The corner rests at (500, -300), so the midpoint t0 is (300, -275). The fold runs at right
    // angles to the corner's way and meets the bottom edge at x = 296.875, which is 203.125 from
    // either position of the corner. The way drops 50 over 400, hence the lean of about 7.1
    // degrees.
    const Vec2 c{100, -250};
    const Fold fold = FoldLine(c, frame.ebr, frame);
    EXPECT_EQ(fold.t0, (c + frame.ebr) / 2.0f);
    EXPECT_FLOAT_EQ(fold.t1.y, frame.sb.y);
    EXPECT_NEAR(glm::distance(fold.t1, c), glm::distance(fold.t1, frame.ebr), 0.1f);
    EXPECT_NEAR(ForwardMaskAngle(fold.clipAngle), -7.1f, 0.1f) << "nearly upright, leaning with the corner";

    // Unlimited, this fold would meet the bottom edge near x = -118, left of the spine, so t1 is
    // held at the spine.
    const Fold beyond = FoldLine({-480, 200}, frame.ebr, frame);
    EXPECT_FLOAT_EQ(beyond.t1.x, frame.sb.x);
    // With no distance between the two positions the fold has no direction of its own, and the
    // angle must still not become NaN.
    EXPECT_TRUE(std::isfinite(FoldLine(frame.ebr, frame.ebr, frame).clipAngle)) << "a corner at rest";
}

TEST(ScratchCardTest, AStampClearsADiscOnceAndNothingOutside) {
    Bitmap card(100, 100, {255, 255, 255, 255});
    // The return value counts newly cleared pixels. A disc of radius 10 covers 317 whole-number
    // points, its rim included.
    EXPECT_EQ(ScratchMagazine::Stamp(card, 50, 50, 10), 317);
    EXPECT_EQ(ScratchMagazine::Stamp(card, 50, 50, 10), 0) << "clear pixels do not count twice";
    // The disc spans x from -50 to -30 and misses the card entirely.
    EXPECT_EQ(ScratchMagazine::Stamp(card, -40, 50, 10), 0);
    EXPECT_GT(ScratchMagazine::Stamp(card, 0, 0, 10), 0);
    EXPECT_LT(ScratchMagazine::Stamp(card, 99, 99, 10), 317) << "a stamp at the edge stops there";
}

class MagazineTest : public GameTest {
protected:
    MagazineTest() { Scenario::GivePlayer(); }

    // A magazine that the menu opens by itself, at its blueprint, is not tapped.
    Book& Open(int magazine, float seconds = 2.5f) {
        const std::string number = std::to_string(magazine);
        Scenes::LoadNow(SceneNames::kMenu);
        Frames();
        LoadingAndUnloading::instance->Load();
        Run(seconds);
        if (!Scenes::Root().Require("Magazine" + number).ActiveSelf()) {
            Tap("MagazineButton" + number);
            Run(0.5f);
        }
        return *Scenes::Root().Require("Book" + number).Get<Book>();
    }
    static ScratchMagazine& Card(int magazine) {
        return *Scenes::Root().Require("Card" + std::to_string(magazine)).Get<ScratchMagazine>();
    }
    // Reads the sprite's name, so a check covers the picture on the layer and not just the book's
    // page number.
    static std::string PageShown(const std::string& layer) {
        return UiProbe::Find("Book0/Pages/" + layer)->Get<Image>()->GetSprite()->name;
    }
    // A finger moved across the screen, from a point in pixels from the top-left.
    void Swipe(Vec2 from, Vec2 by) {
        const float height = Application::ScreenSize().y;
        // Input counts y from the bottom, so the starting point is flipped. The movement is not,
        // which makes a positive y in it point upwards.
        const Vec2 start{from.x, height - from.y};
        Input::Push({.kind = InputEvent::Kind::TouchDown, .position = start});
        Frames();
        // Ten moves with a frame after each let the book see a drag rather than one jump.
        for (int step = 1; step <= 10; ++step) {
            Input::Push({.kind = InputEvent::Kind::TouchMove, .position = start + by * (float(step) / 10)});
            Frames();
        }
        Input::Push({.kind = InputEvent::Kind::TouchUp, .position = start + by});
        Frames(3);
    }
};

TEST_F(MagazineTest, ARightPageFallsBackNearItsCornerAndTurnsPastTheSpine) {
    Book& book = Open(0);
    Run(2);
    const Frame& frame = book.Geometry();
    // Only 60 left of and 40 above its resting place, the corner is still on its own side, so
    // releasing it sends the page back.
    book.DragRightPageToPoint(frame.ebr + Vec2(-60, 40));
    book.ReleasePage();
    Frames(1);
    EXPECT_TRUE(book.IsTurning());
    Run(0.2f);
    EXPECT_FALSE(book.IsTurning());
    EXPECT_EQ(book.currentPage, 0);
    EXPECT_FALSE(UiProbe::Find("Book0/Pages/Right")->ActiveSelf());

    book.DragRightPageToPoint({-100, 0});
    book.ReleasePage();
    book.OnMouseDragRightPage();  // One gesture, one turn: a drag waits for the tween.
    EXPECT_FALSE(book.pageDragging);
    Run(0.2f);
    // Pages advance in twos, one sheet at a time: page 1 now lies on the left and page 2 on the
    // right.
    EXPECT_EQ(book.currentPage, 2);
    EXPECT_EQ(PageShown("RightNext"), "magazine/page-0-2");
    EXPECT_EQ(PageShown("LeftNext"), "magazine/page-0-1");

    book.DragLeftPageToPoint({300, -200});
    book.ReleasePage();
    Run(0.2f);
    EXPECT_EQ(book.currentPage, 0);
    book.DragLeftPageToPoint({300, -200});
    EXPECT_FALSE(book.pageDragging) << "no turn back from the cover";
}

TEST_F(MagazineTest, TheCardGivesWayToTheClaimOnceAndNeverReturns) {
    Data().goToLastPageMagazine = true;
    Book& book = Open(0, 0.5f);
    EXPECT_TRUE(book.IsOnTargetSpread()) << "the target spread at once";
    EXPECT_EQ(PageShown("RightNext"), "magazine/locked-0-right");
    Run(1.7f);
    EXPECT_EQ(PageShown("RightNext"), "magazine/blueprint-0-right") << "the blueprint under the card";
    EXPECT_FALSE(Data().goToLastPageMagazine);

    ScratchMagazine& card = Card(0);
    ASSERT_TRUE(UiProbe::Find("Card0")->ActiveInHierarchy());
    const Bitmap& mask = card.Mask();
    for (int y = 0; y < mask.height && !card.ScratchCompleted(); y += 20) {
        for (int x = 0; x < mask.width && !card.ScratchCompleted(); x += 20) {
            card.ScratchAt(x, y);
            // No frame runs between the stamp and this check, so the claim button must appear
            // within ScratchAt itself, exactly from 60 percent on.
            ASSERT_EQ(UiProbe::Find("Claim0")->ActiveSelf(), card.GetScratchedPercentage() >= 60);
        }
    }
    EXPECT_TRUE(card.ScratchCompleted());
    // The card hides itself a frame later, after the claim is already there.
    Frames();
    EXPECT_TRUE(UiProbe::Find("Claim0")->ActiveSelf());
    EXPECT_FALSE(UiProbe::Find("Card0")->ActiveSelf());

    Tap("Claim0");
    EXPECT_TRUE(Data().carBlueprintEntries.at(0).blueprintAcquired);
    EXPECT_TRUE(UiProbe::IsShown(*UiProbe::Find("Claimed0")));
    Tap("Claimed0/Box/Close");
    Tap("CloseMagazine0");
    Run(0.5f);
    // Sends the magazine to the target spread again, where a card or claim that could come back
    // would show.
    Data().goToLastPageMagazine = true;
    Tap("MagazineButton0");
    Run(2.5f);
    EXPECT_FALSE(UiProbe::Find("Card0")->ActiveSelf());
    EXPECT_FALSE(UiProbe::Find("Claim0")->ActiveSelf());
}

// On the target spread a swipe that scratched nothing presses an arrow; one that ended a page's turn presses none.
TEST_F(MagazineTest, ASwipeOutsideTheCardTurnsOnePage) {
    Data().goToLastPageMagazine = true;
    Book& book = Open(0);
    Run(2.1f);
    // A swipe of 90 pixels is ignored, while the one of 150 below it turns the page from 4 to 6.
    Swipe({1220, 600}, {-90, 0});
    Run(0.3f);
    EXPECT_EQ(book.currentPage, 4) << "too short";
    Swipe({1220, 600}, {-150, 0});
    Run(0.3f);
    EXPECT_EQ(book.currentPage, 6);

    Data().goToLastPageMagazine = true;
    Tap("CloseMagazine0");
    Run(0.5f);
    Tap("MagazineButton0");
    Run(2.1f);
    Swipe({150, 640}, {900, 0});  // The left page's corner, dragged across.
    Run(0.5f);
    // The long drag would also count as a swipe. If both turned a page, the book would stand at 0
    // instead of 2.
    EXPECT_EQ(book.currentPage, 2) << "one gesture turns one page";
}

TEST_F(MagazineTest, OutsideACanvasABookSaysSo) {
    Log::KeepLines(Log::Level::Error);
    // Discards errors kept so far, so that the check sees those of this build alone.
    Log::TakeKept();
    Build(R"(<node name="Loose"><rect name="MagazineInfo"/><rect name="BuildCostInfo"/><prefab use="magazine/book" n="1" active="true"/></node>)");
    Frames();
    EXPECT_THAT(Log::TakeKept(), testing::Contains(testing::HasSubstr("Book should be a child to canvas")));
}

}  // namespace
}  // namespace zv
