/*
 * Checks the rule that shows the airdrome arrow only while the flag lies between a near limit and
 * a far limit that grows with speed.
 */
#include "gameplay/display/AirdromePointerController.h"

#include <gtest/gtest.h>

namespace {

using Game::Display::AirdromePointerController;

struct RangeCase {
    float speed;     // horizontal, world units per second
    float distance;  // flag x - own x
    bool shown;
};

class AirdromeArrowRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(AirdromeArrowRange, ShowsTheArrowFromTenSecondsOfFlightUntilFiveUnitsBeforeTheFlag) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(AirdromePointerController::DistanceAppropriate(c.distance, c.speed, 10.0f, 5.0f), c.shown)
        << "speed " << c.speed << ", distance " << c.distance;
}

// At speed 50 the far limit is 50 * 10 = 500, so 500 is shown and 500.5 is not; the near limit of
// 5 is inclusive too. Speed -30 puts the far limit at -300, below any distance ahead.
INSTANTIATE_TEST_SUITE_P(Cases, AirdromeArrowRange,
                         ::testing::Values(RangeCase{0.0f, 0.0f, false}, RangeCase{0.0f, 6.0f, false},
                                           RangeCase{50.0f, 500.5f, false}, RangeCase{50.0f, 500.0f, true},
                                           RangeCase{50.0f, 100.0f, true}, RangeCase{50.0f, 5.0f, true},
                                           RangeCase{50.0f, 4.9f, false}, RangeCase{50.0f, -20.0f, false},
                                           RangeCase{-30.0f, 100.0f, false}));

}  // namespace
