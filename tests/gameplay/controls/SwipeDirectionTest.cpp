/*
 * Checks how a swipe vector is sorted into eight or four named directions by its signed angle in
 * degrees. One table goes through whole vectors and approaches each range boundary from both
 * sides. A second passes exact boundary angles straight to SwipeDirectionAt, since a vector
 * rounded to float need not give the boundary back. The last test pins the sign of the angle and
 * the result for a zero vector.
 */
#include "gameplay/controls/SwipeDirection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Common::Extensions::GetSwipeDirection;
using Common::Extensions::SwipeDirectionAt;
using Game::Controls::SwipeDirection;

/// A vector of `length` pixels at `degrees` from the positive x axis.
glm::vec2 At(double degrees, double length = 100.0) {
    // Computed in double and rounded to float only at the end, which keeps the small offsets of
    // the table. At 180 and -180 degrees y is a tiny remainder of opposite sign, so both ends of
    // the angle range are covered.
    const double radians = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(radians) * length), static_cast<float>(std::sin(radians) * length)};
}

// One angle with both expected answers. They can differ: 30 degrees is up-right among eight
// directions and right among four.
struct DirectionCase {
    double degrees;
    SwipeDirection eight;
    SwipeDirection four;
};

// In degrees. Floats near 157.5 are about 0.000015 apart, so this offset survives the rounding and
// still lies close to the boundary.
constexpr double kJust = 1e-4;

// The axes and diagonals, then each range boundary approached from both sides.
const DirectionCase kCases[] = {
    {90, SwipeDirection::Up, SwipeDirection::Up},
    {0, SwipeDirection::Rigth, SwipeDirection::Rigth},
    {-90, SwipeDirection::Down, SwipeDirection::Down},
    {180, SwipeDirection::Left, SwipeDirection::Left},
    {-180, SwipeDirection::Left, SwipeDirection::Left},
    {30, SwipeDirection::UpRight, SwipeDirection::Rigth},
    {170, SwipeDirection::Left, SwipeDirection::Left},
    {60, SwipeDirection::UpRight, SwipeDirection::Up},
    {-60, SwipeDirection::DownRight, SwipeDirection::Down},
    {-120, SwipeDirection::DownLeft, SwipeDirection::Down},
    {120, SwipeDirection::UpLeft, SwipeDirection::Up},
    {-150, SwipeDirection::DownLeft, SwipeDirection::Left},
    {150, SwipeDirection::UpLeft, SwipeDirection::Left},
    // eight directions
    {22.5 - kJust, SwipeDirection::Rigth, SwipeDirection::Rigth},
    {22.5 + kJust, SwipeDirection::UpRight, SwipeDirection::Rigth},
    {67.5 - kJust, SwipeDirection::UpRight, SwipeDirection::Up},
    {67.5 + kJust, SwipeDirection::Up, SwipeDirection::Up},
    {112.5 - kJust, SwipeDirection::Up, SwipeDirection::Up},
    {112.5 + kJust, SwipeDirection::UpLeft, SwipeDirection::Up},
    {157.5 - kJust, SwipeDirection::UpLeft, SwipeDirection::Left},
    {157.5 + kJust, SwipeDirection::Left, SwipeDirection::Left},
    {-22.5 + kJust, SwipeDirection::Rigth, SwipeDirection::Rigth},
    {-22.5 - kJust, SwipeDirection::DownRight, SwipeDirection::Rigth},
    {-67.5 + kJust, SwipeDirection::DownRight, SwipeDirection::Down},
    {-67.5 - kJust, SwipeDirection::Down, SwipeDirection::Down},
    {-112.5 + kJust, SwipeDirection::Down, SwipeDirection::Down},
    {-112.5 - kJust, SwipeDirection::DownLeft, SwipeDirection::Down},
    {-157.5 + kJust, SwipeDirection::DownLeft, SwipeDirection::Left},
    {-157.5 - kJust, SwipeDirection::Left, SwipeDirection::Left},
    // four directions
    {45 - kJust, SwipeDirection::UpRight, SwipeDirection::Rigth},
    {45 + kJust, SwipeDirection::UpRight, SwipeDirection::Up},
    {135 - kJust, SwipeDirection::UpLeft, SwipeDirection::Up},
    {135 + kJust, SwipeDirection::UpLeft, SwipeDirection::Left},
    {-45 + kJust, SwipeDirection::DownRight, SwipeDirection::Rigth},
    {-45 - kJust, SwipeDirection::DownRight, SwipeDirection::Down},
    {-135 + kJust, SwipeDirection::DownLeft, SwipeDirection::Down},
    {-135 - kJust, SwipeDirection::DownLeft, SwipeDirection::Left},
};

TEST(SwipeDirectionTest, VectorsAreSortedByTheirAngleInEightAndFourDirections) {
    for (const auto& c : kCases) {
        // Only the angle may decide: a vector of 1 pixel and one of 5000 must get the same name.
        // The minimum swipe length plays no part here.
        for (const double length : {1.0, 100.0, 5000.0}) {
            const glm::vec2 vector = At(c.degrees, length);
            EXPECT_EQ(GetSwipeDirection(vector, true), c.eight) << c.degrees << " degrees, length " << length;
            EXPECT_EQ(GetSwipeDirection(vector, false), c.four) << c.degrees << " degrees, length " << length;
        }
    }
}

// Each shared edge has one owner. With eight directions, up holds 67.5 to 112.5 with both ends,
// up-right starts at 22.5 and right at -22.5. With four, up holds 45 to 135 with both ends, right
// starts at -45 and down at -135. Testing the ranges in another order could move an edge to its
// neighbour.
TEST(SwipeDirectionTest, ABoundaryBelongsToTheFirstRangeTestedThatHoldsIt) {
    const DirectionCase boundaries[] = {
        {67.5, SwipeDirection::Up, SwipeDirection::Up},
        {22.5, SwipeDirection::UpRight, SwipeDirection::Rigth},
        {-22.5, SwipeDirection::Rigth, SwipeDirection::Rigth},
        {112.5, SwipeDirection::Up, SwipeDirection::Up},
        {-67.5, SwipeDirection::DownRight, SwipeDirection::Down},
        {-112.5, SwipeDirection::Down, SwipeDirection::Down},
        {-157.5, SwipeDirection::DownLeft, SwipeDirection::Left},
        {157.5, SwipeDirection::UpLeft, SwipeDirection::Left},
        {45, SwipeDirection::UpRight, SwipeDirection::Up},
        {-45, SwipeDirection::DownRight, SwipeDirection::Rigth},
        {135, SwipeDirection::UpLeft, SwipeDirection::Up},
        {-135, SwipeDirection::DownLeft, SwipeDirection::Down},
    };
    for (const auto& c : boundaries) {
        // The cast loses nothing, as these multiples of 22.5 have exact float values.
        EXPECT_EQ(SwipeDirectionAt(static_cast<float>(c.degrees), true), c.eight) << c.degrees;
        EXPECT_EQ(SwipeDirectionAt(static_cast<float>(c.degrees), false), c.four) << c.degrees;
    }
}

TEST(SwipeDirectionTest, TheAngleIsSignedByTheVerticalPartAndZeroForNoVector) {
    EXPECT_NEAR(Common::Extensions::SignedSwipeAngle({-1.0f, -1.0f}), -135.0f, 1e-4f);
    EXPECT_NEAR(Common::Extensions::SignedSwipeAngle({-1.0f, 1.0f}), 135.0f, 1e-4f);
    // An exact comparison, which also fails on NaN, the usual result of normalizing a zero vector.
    EXPECT_EQ(Common::Extensions::SignedSwipeAngle({0.0f, 0.0f}), 0.0f);
    EXPECT_EQ(GetSwipeDirection({0.0f, 0.0f}, true), SwipeDirection::Rigth);
    // Angle 0 is right in both modes, so leaving out the second argument does not affect the
    // answer.
    EXPECT_EQ(GetSwipeDirection({0.0f, 0.0f}), SwipeDirection::Rigth);
}

}  // namespace
