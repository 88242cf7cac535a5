// The flak shell: its flight direction by its depth scale, its speed of 55 units per second, the burst after
// Length / 55 s at its destination, what the burst switches and the removal 1 s later.
#include <cmath>

#include <glm/geometric.hpp>

#include "aircraft/weapons/AntiaircraftMissileController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Weapons::AntiaircraftMissileController;
using Game::Airplane::Weapons::MissileData;

// Builds shells by hand instead of from a template, so each test can watch every object that the
// burst switches.
class AntiaircraftMissileControllerTest : public OrdnanceFixture {
public:
    struct Shell {
        AntiaircraftMissileController* controller;
        // These references read as null once the runtime has removed their object, which is how
        // the tests detect removal. The raw pointers beside them may be used only while the shell
        // exists.
        engine::Ref<engine::GameObject> object, area, burst, track;
        engine::SpriteRenderer* sprite;
    };
    /// A switched-off shell of z scale `depthScale` with a sprite, a trail, a burst effect and one damage area.
    Shell MakeShell(float depthScale) {
        auto* object = Make("Shell");
        // Switched off before the controller is added, so the shell does not start until
        // `Initialize` has given it its order and switched it on.
        object->SetActive(false);
        object->transform().set_localScale({1.0f, 1.0f, depthScale});
        auto* sprite = Make("Sprite", object)->AddComponent<engine::SpriteRenderer>();
        auto* track = Make("Track", object);
        auto* line = track->AddComponent<engine::LineRenderer>();
        auto* burst = Make("Burst", object);
        burst->SetActive(false);
        auto* area = Make("Area", object);
        area->SetActive(false);
        auto* shell = object->AddComponent<AntiaircraftMissileController>();
        // The burst switches on the objects in `hits` and `Explosion` and switches off the trail.
        // The sprite is not assigned to any field here, yet the burst is expected to disable it
        // too.
        shell->hits = {engine::Ref<engine::GameObject>(area)};
        shell->track_renderer = engine::Ref<engine::LineRenderer>(line);
        shell->Explosion = engine::Ref<engine::GameObject>(burst);
        return {shell, engine::Ref<engine::GameObject>(object), engine::Ref<engine::GameObject>(area),
                engine::Ref<engine::GameObject>(burst), engine::Ref<engine::GameObject>(track), sprite};
    }
};

// For both scales in the table the flight angle is the ordered angle times 2 / depth scale. At
// scale 1, 30 degrees gives 60 and 93 gives 186; at scale 2 the angle is kept.
TEST_F(AntiaircraftMissileControllerTest, TheFlightDirectionMakesTwiceTheTurnedAngleWithTheXAxis) {
    struct Case {
        float depthScale;
        float angle;
        float flightAngle;  // degrees from the x axis
    };
    for (const Case c : {Case{2.0f, 60.0f, 60.0f}, Case{1.0f, 30.0f, 60.0f}, Case{2.0f, 93.0f, 93.0f},
                         Case{1.0f, 93.0f, 186.0f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.depthScale << " angle " << c.angle);
        Shell shell = MakeShell(c.depthScale);
        // The object stands at the same point as the order's start, so the way to the destination
        // can be measured from it.
        shell.object->transform().set_position({10.0f, 0.0f, 0.0f});
        // A length of 55 at 55 units per second makes the expected `t_hit` exactly 1 s.
        shell.controller->Initialize(MissileData{true, {10.0f, 0.0f}, c.angle, 55.0f});
        EXPECT_TRUE(shell.object->activeSelf());
        EXPECT_TRUE(shell.controller->isReady());
        const glm::vec3 way = shell.controller->destinationPosition() - glm::vec3(10.0f, 0.0f, 0.0f);
        EXPECT_NEAR(glm::length(way), 55.0f, 1e-3f);
        const float rad = c.flightAngle * 3.14159265f / 180.0f;
        // The cosine and sine fix the quadrant as well as the size: 186 degrees gives about
        // (-54.7, -5.7), so a mirrored direction would fail.
        EXPECT_NEAR(way.x, 55.0f * std::cos(rad), 1e-2f);
        EXPECT_NEAR(way.y, 55.0f * std::sin(rad), 1e-2f);
        EXPECT_FLOAT_EQ(shell.controller->t_hit(), 1.0f);
        // The step lets the removal finish, so the next case begins without the previous shell in
        // flight.
        runtime->Destroy(shell.object.Get());
        Step();
    }
}

TEST_F(AntiaircraftMissileControllerTest, ALength110ShellFliesAt55AndBurstsAtItsDestinationAfterTwoSeconds) {
    Shell shell = MakeShell(2.0f);
    shell.controller->Initialize(MissileData{true, {0.0f, 0.0f}, 90.0f, 110.0f});
    Step();  // starts and makes its first move
    Advance(1.0f);
    // 1.1 units per 0.02-s tick.
    EXPECT_NEAR(shell.object->transform().position().y, 55.0f, 1.2f);
    const auto* line = shell.track->GetComponent<engine::LineRenderer>();
    // The trail is one straight segment from the start point to the shell's present position, not
    // a point per tick.
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), glm::vec3(0.0f));
    EXPECT_EQ(line->GetPosition(1), shell.object->transform().position());
    EXPECT_FALSE(shell.area->activeSelf());

    // With the first step of 0.02 s, this brings the flight to 1.98 s, just short of 110 / 55 = 2
    // s. The next 0.06 s carry it past that moment.
    Advance(0.96f);
    EXPECT_FALSE(shell.burst->activeSelf()) << "bursts no sooner than Length / 55 s";
    Advance(0.06f);
    EXPECT_TRUE(shell.burst->activeSelf());
    EXPECT_TRUE(shell.area->activeSelf());
    EXPECT_FALSE(shell.track->activeSelf());
    EXPECT_FALSE(shell.sprite->enabled());
    EXPECT_NEAR(shell.object->transform().position().x, 0.0f, 1e-3f);
    // The tolerance is far below the 1.1 units of one tick, so a shell that flew even one tick too
    // far would fail.
    EXPECT_NEAR(shell.object->transform().position().y, 110.0f, 1e-3f);

    // It stays where it burst and is removed 1 s later.
    Advance(0.9f);
    // At most 0.94 s have passed since the burst, so the object must still exist; the following
    // 0.2 s cross the 1 s mark.
    ASSERT_TRUE(shell.object.Get());
    EXPECT_NEAR(shell.object->transform().position().y, 110.0f, 1e-3f);
    Advance(0.2f);
    EXPECT_FALSE(shell.object.Get());
}

TEST_F(AntiaircraftMissileControllerTest, WithoutTheTrackFlagTheTrailStaysEmptyAndAnEarlyDestroyEndsTheFlight) {
    Shell shell = MakeShell(2.0f);
    shell.controller->Initialize(MissileData{false, {0.0f, 0.0f}, 0.0f, 110.0f});
    // A quarter of the 2 s flight, so the destruction below comes in mid-air with the burst still
    // pending.
    Advance(0.5f);
    EXPECT_EQ(shell.track->GetComponent<engine::LineRenderer>()->positionCount(), 0);
    runtime->Destroy(shell.object.Get());
    // Long enough to pass the moment at which the burst would have come.
    Advance(2.0f);  // no move or burst of a destroyed shell reaches its children
    EXPECT_FALSE(shell.object.Get());
    // The damage area is a child of the shell and goes with it, as it was not detached by a burst.
    EXPECT_FALSE(shell.area.Get());
}

}  // namespace
}  // namespace aircraft_test
