// The constructor's flight on the game scene, flown by the test pilot with the wing placed by the wing editor: the
// placement changes how the airplane flies, and the flight's distance reaches the statistics when it ends.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/settings/ModeInfos.h"
#include "gameplay/modes/constructor/ConstructorModeController.h"
#include "gameplay/scenario/DistanceController.h"
#include "tests/gameplay/modes/ModeFlightFixture.h"

namespace modes_test {
namespace {

using Settings::Game::Models::ConstructorModeInfo;
using Settings::Game::Models::WingSetUpData;

/// What a flight with a fixed stick shows of the airplane: the take-off run and the height after 10 s of climb.
struct Flight {
    float run = 0.0f;
    float height = 0.0f;
};

class ConstructorFlightTest : public ModeFlightFixture {
public:
    Flight FlyWith(glm::vec2 wingOffset) {
        ConstructorModeInfo pair = ConstructorModeInfo::New();
        pair.wingSetUpInfo = WingSetUpData(wingOffset, WingSetUpData::WingBase().Euler());
        Launch().wingsPairData = pair;
        Fly(GameMode::Constructor);
        Settle();
        const auto takeOff = pilot->TakeOffRun();
        EXPECT_TRUE(takeOff.has_value());
        Flight flight;
        if (!takeOff) return flight;
        flight.run = takeOff->run;
        pilot->FlyUntil([this] { pilot->FlyPath(8.0f); }, [] { return false; }, 10.0f);
        flight.height = pilot->Position().y;
        return flight;
    }
};

TEST_F(ConstructorFlightTest, TheWingsPlacementChangesTheFlight) {
    const Flight base = FlyWith({0.0f, 0.0f});
    ASSERT_GT(base.height, 20.0f) << "the base airplane climbs";
    struct Case {
        glm::vec2 offset;
    };
    for (const Case c : {Case{{-0.3f, 0.0f}}, Case{{0.3f, 0.0f}}, Case{{0.0f, -0.3f}}, Case{{0.0f, 0.3f}}}) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        TearDown();
        SetUp();
        const Flight moved = FlyWith(c.offset);
        EXPECT_TRUE(std::fabs(moved.run - base.run) > 2.0f || std::fabs(moved.height - base.height) > 2.0f)
            << "run " << moved.run << " (base " << base.run << "), height " << moved.height << " (base " << base.height
            << ")";
    }
}

TEST_F(ConstructorFlightTest, TheDistanceFlownIsAddedToTheStatisticsWhenTheFlightIsLost) {
    Launch().wingsPairData = ConstructorModeInfo::New();
    Fly(GameMode::Constructor);
    Settle();
    const float start = pilot->Position().x;
    ASSERT_TRUE(pilot->TakeOffRun());
    ASSERT_TRUE(pilot->FlyUntil([this] { pilot->HoldHeight(30.0f); },
                                [&] { return pilot->Position().x > start + 1650.0f; }, 120.0f));
    const float total = Progress().statistics.TotalDistance();
    SinkAndEnd();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].type, Game::Modes::GameEndType::Constructor);
    EXPECT_FALSE(ends[0].success);
    EXPECT_FLOAT_EQ(Progress().statistics.TotalDistance(), total) << "the saver runs with the end panel";
    const float flown = Game::Scenario::DistanceController::Instance()->GetDistance();
    EXPECT_GT(flown, 1.5f) << "kilometres from where the airplane was placed";
    ends[0].Run(2);
    EXPECT_NEAR(Progress().statistics.TotalDistance(), total + flown, 1e-3f);
}

}  // namespace
}  // namespace modes_test
