// Turning toward the player's airplane: the limited step, the wait for the loaded airplane and the offset bounds.
#include <cmath>

#include "aircraft/weapons/MarkedObjectMovement.h"
#include "engine/math/Mathf.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Weapons::MarkedObjectMovement;

// Straight up and straight down are 90 degrees away, so the clamp of 5 gives 5 and -5. The slight
// slope needs only about 2.86 degrees and passes unchanged. A target directly behind is 180
// degrees off and has to resolve to the positive direction.
TEST(MarkedObjectMovementMath, TurnStepIsClampedBothWays) {
    struct Case {
        glm::vec2 toTarget;
        float clamp;
        float expected;
    };
    for (const Case c : {Case{{0.0f, 1.0f}, 5.0f, 5.0f}, Case{{0.0f, -1.0f}, 5.0f, -5.0f},
                         Case{{1.0f, 0.05f}, 5.0f, glm::degrees(std::atan2(0.05f, 1.0f))},
                         Case{{-1.0f, 0.0f}, 2.0f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << c.toTarget.x << ", " << c.toTarget.y);
        EXPECT_NEAR(MarkedObjectMovement::TurnStep({1.0f, 0.0f}, c.toTarget, c.clamp), c.expected, 1e-3f);
    }
}

class MarkedObjectMovementTest : public OrdnanceFixture {};

TEST_F(MarkedObjectMovementTest, WaitsForTheAirplaneThenTurnsAtMostClampPerTick) {
    // Straight above, the turret needs a turn of 90 degrees. At this distance an offset of 2 units
    // sideways shifts the direction by only about 1.2 degrees, which the final tolerance of 2
    // covers.
    airplane->transform().set_position({0.0f, 100.0f, 0.0f});
    auto* turret = Make("Turret");
    auto* movement = turret->AddComponent<MarkedObjectMovement>();
    Fields(*movement, R"({"clamp": 3, "dispesionInfo": {"minPosDispersion": [-2, -1, 0],
                                                        "maxPosDispersion": [2, 1, 0], "t_invoke": 0.1}})");
    Step(5);
    EXPECT_FLOAT_EQ(turret->transform().eulerAngles().z, 0.0f) << "nothing before the airplane is loaded";

    loaded = true;
    float last = 0.0f;
    for (int tick = 0; tick < 40; ++tick) {
        Step();
        const float now = turret->transform().eulerAngles().z;
        // DeltaAngle compares across the 0/360 wrap, so a small clockwise step from 0 to 357
        // counts as 3 degrees and not as 357.
        EXPECT_LE(std::fabs(engine::Mathf::DeltaAngle(last, now)), 3.0f + 1e-3f) << tick;
        last = now;
        const glm::vec3 offset = movement->CurrentDispersion();
        EXPECT_GE(offset.x, -2.0f);
        EXPECT_LE(offset.x, 2.0f);
        EXPECT_GE(offset.y, -1.0f);
        EXPECT_LE(offset.y, 1.0f);
        EXPECT_EQ(offset.z, 0.0f);
    }
    // 0.8 s at 3 degrees per tick is enough to face the airplane above (90 degrees, the offset aside).
    EXPECT_NEAR(last, 90.0f, 2.0f);
}

}  // namespace
}  // namespace aircraft_test
