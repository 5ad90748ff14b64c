/*
 * Checks rounding, interpolation, transforms and colour parsing, mostly at inputs where a plain
 * formula goes wrong.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

#include <limits>

namespace zv {

TEST(Math, RoundsHalfToEvenAndSaturates) {
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Huge values and NaN need a
    // case of their own, as casting them to int is undefined.
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {1e30f, std::numeric_limits<int>::max()}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, LerpStaysBetweenItsEnds) {
    EXPECT_EQ(Lerp(2.f, 4.f, 0.5f), 3);
    EXPECT_EQ(Lerp(2.f, 4.f, 7.f), 4);
    EXPECT_EQ(Lerp(Vec2(2), Vec2(4), -1.f), Vec2(2));
    // Unclamped this would be (9 - 2) / (4 - 2) = 3.5.
    EXPECT_EQ(InverseLerp(2, 4, 9), 1);
}

TEST(Math, InverseUndoesAMirroredRotation) {
    const Affine transform = Affine::From({3, -2}, 30, {-2, 0.5f});
    const Vec2 back = transform.Inverse().Point(transform.Point({7, 11}));
    EXPECT_NEAR(glm::distance(back, Vec2(7, 11)), 0, 1e-4);
}

TEST(Math, ParsesColoursAndRefusesNonsense) {
    EXPECT_EQ(Color::Parse("#f00"), Color::red);
    EXPECT_EQ(Color::Parse("#00000000"), Color::clear);
    for (const char* bad : {"", "#12", "#gggggg", "mauve"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace zv
