/*
 * Tests the flight of a simple bot, first the height logic alone and then the whole controller.
 * The height saver picks a target height within a band and turns the gap to it into a unit
 * steering direction. The controller starts flying only after both its start and an Initialize
 * call, in either order; from then on it adds thrust on each tick and draws a new height at
 * intervals. Destroying its armor ends both and lets it fall. The controller tests spawn bots from
 * templates and read the results from the rigid body.
 */
#include "aircraft/controllers/SimpleAirplaneController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/flight/FlightParams.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "tests/aircraft/controllers/BotFixture.h"

namespace {

using namespace Game::Airplane::Controls::Controllers;
using HeightSaver = SimpleAirplaneController::HeightSaver;

// A saver with just its band set; the remaining fields keep their defaults unless a test changes
// them.
HeightSaver Band(float low, float high) {
    HeightSaver saver;
    saver.minHeinght = low;
    saver.maxHeinght = high;
    return saver;
}

TEST(HeightSaverTest, ANewHeightIsDrawnForMinusOneAndClampedOtherwise) {
    // A fixed seed makes the draws repeatable, so the count of distinct heights below cannot vary
    // between runs.
    engine::Random::InitState(5);
    // A request of -1 asks for a random height, and the match is approximate: -1 + 1e-7 is a
    // different float but still draws. A request of -0.99 is far enough away to count as a height
    // and is clamped to 100.
    struct Case {
        float asked;
        float expected;  // NaN: a draw within the band
    };
    // NaN compares unequal to itself, so the rows that expect a draw are recognised with
    // std::isnan.
    const float draw = std::nanf("");
    for (const Case c : {Case{-1.0f, draw}, Case{-1.0f + 1e-7f, draw}, Case{5000.0f, 200.0f}, Case{-300.0f, 100.0f},
                         Case{-0.99f, 100.0f}, Case{150.0f, 150.0f}, Case{0.0f, 100.0f}}) {
        SCOPED_TRACE(c.asked);
        HeightSaver saver = Band(100.0f, 200.0f);
        std::set<float> seen;
        for (int i = 0; i < 20; ++i) {
            const float height = saver.SetNewHeight(c.asked);
            EXPECT_EQ(saver.lastHeight, height);
            if (std::isnan(c.expected)) {
                EXPECT_GE(height, 100.0f);
                EXPECT_LE(height, 200.0f);
            } else {
                EXPECT_EQ(height, c.expected);
            }
            seen.insert(height);
        }
        if (std::isnan(c.expected)) {
            // More than 10 different values in 20 calls show that a height is drawn each time,
            // while leaving room for repeats.
            EXPECT_GT(seen.size(), 10u);
        }
    }
}

TEST(HeightSaverTest, DirectionIsNormalisedAndZeroAtOrBelowTheThreshold) {
    // The direction is (delta, (target - current) * side) divided by its length. With a delta of
    // 3, a target of 4 and a current height of 0 the length is 5, which gives (0.6, 0.8). With a
    // delta of 50 and a gap of 50 both parts are sqrt(0.5) in size.
    struct Case {
        float delta, target, current;
        int side;
        glm::vec2 expected;
    };
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {50.0f, 150.0f, 100.0f, 1, {h, h}},      // a friend below its target climbs
        {50.0f, 150.0f, 100.0f, -1, {h, -h}},    // a mirrored enemy: the vertical part flips
        {50.0f, 50.0f, 100.0f, 1, {h, -h}},      // above the target: down
        {0.0f, 100.0f, 100.0f, 1, {0.0f, 0.0f}},  // nothing to steer for
        {0.0f, 100.0f, 100.0f - 8e-6f, 1, {0.0f, 0.0f}},  // length below 1e-5
        {0.0f, 100.0f, 99.9f, 1, {0.0f, 1.0f}},
        {3.0f, 4.0f, 0.0f, 1, {0.6f, 0.8f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta << " " << c.target << " " << c.current << " " << c.side);
        // The band does not limit the target here, because lastHeight is written directly instead
        // of through SetNewHeight.
        HeightSaver saver = Band(0.0f, 1000.0f);
        saver.deltaHeightChange = c.delta;
        saver.lastHeight = c.target;
        saver._heightDirection = c.side;
        const glm::vec2 direction = saver.Direction(c.current);
        EXPECT_NEAR(direction.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(direction.y, c.expected.y, 1e-5f);
        // The result is also stored, and must be the very value returned, including the zero
        // vector.
        EXPECT_EQ(saver.LastDirection, direction);
    }
}

class SimpleAirplaneControllerTest : public bots_test::BotFixture {
public:
    SimpleAirplaneController* Controller(engine::GameObject* bot) { return bot->GetComponent<SimpleAirplaneController>(); }
};

TEST_F(SimpleAirplaneControllerTest, PlacementFollowsTheSettingsBeforeOrAfterTheStart) {
    // Each row places a bot once. The type in the settings, not the template, decides which way it
    // faces and flies, and initializeFirst covers both orders of Initialize and the first step.
    struct Case {
        const char* path;
        SimpleAirplaneTypes type;
        float y;
        bool initializeFirst;
        float expectedY;  // NaN: a draw within the band
    };
    const float draw = std::nanf("");
    const Case cases[] = {
        {"Bots/Friend", SimpleAirplaneTypes::Friend, -1.0f, true, draw},
        {"Bots/Friend", SimpleAirplaneTypes::Friend, 5000.0f, false, 200.0f},
        {"Bots/Friend", SimpleAirplaneTypes::Friend, 150.0f, true, 150.0f},
        {"Bots/Enemy", SimpleAirplaneTypes::Enemy, -1.0f, false, draw},
        {"Bots/Enemy", SimpleAirplaneTypes::Enemy, 20.0f, true, 100.0f},
        // A friend's controller flown as an enemy, and the other way round: the settings decide.
        {"Bots/Friend", SimpleAirplaneTypes::Enemy, 180.0f, true, 180.0f},
        {"Bots/Enemy", SimpleAirplaneTypes::Friend, 180.0f, false, 180.0f},
    };
    for (const auto& c : cases) {
        const bool friendly = c.type == SimpleAirplaneTypes::Friend;
        SCOPED_TRACE(testing::Message() << c.path << " type " << static_cast<int>(c.type) << " y " << c.y
                                        << (c.initializeFirst ? " initialised first" : " started first"));
        auto* bot = Spawn(c.path);
        auto* controller = Controller(bot);
        auto* body = bot->GetComponent<engine::Rigidbody2D>();
        // An unusual gravity scale, so that the 1 expected later proves that the placement set it.
        body->set_gravityScale(3.0f);
        if (c.initializeFirst) controller->Initialize({c.type, {40.0f, c.y}});
        Step();
        if (!c.initializeFirst) {
            // Started but not placed: only gravity moved it.
            EXPECT_EQ(bot->transform().position().x, 0.0f);
            controller->Initialize({c.type, {40.0f, c.y}});
        } else {
            // Placed when it started, then one physics step of 0.02 s at the start speed.
            bot->transform().Translate({-0.02f * body->velocity().x, 0.0f, 0.0f});
        }
        const glm::vec3 at = bot->transform().position();
        // The drawn height is not known in advance, so the position is compared with the saver's
        // own target, and the target with the band.
        const float target = controller->heightSaver.lastHeight;
        EXPECT_NEAR(at.x, 40.0f, 1e-4f);
        EXPECT_NEAR(at.y, target, 0.01f);
        if (std::isnan(c.expectedY)) {
            EXPECT_GE(target, 100.0f);
            EXPECT_LE(target, 200.0f);
        } else {
            EXPECT_EQ(target, c.expectedY);
        }
        EXPECT_EQ(bot->transform().localEulerAngles().z, 0.0f);
        EXPECT_EQ(controller->IsFriend(), friendly);
        // An enemy is mirrored by a negative x scale and not by a rotation, which is why the angle
        // above stays 0 for both sides.
        EXPECT_EQ(bot->transform().localScale(), glm::vec3(friendly ? 1.0f : -1.0f, 1.0f, 1.0f));
        EXPECT_EQ(controller->heightSaver.engineKoeff, friendly ? 2.0f : -2.0f);
        EXPECT_EQ(controller->heightSaver._heightDirection, friendly ? 1 : -1);
        EXPECT_NEAR(body->velocity().x, friendly ? 20.0f : -20.0f, 1e-4f);
        EXPECT_NEAR(body->velocity().y, 0.0f, 0.2f);
        EXPECT_EQ(body->gravityScale(), 1.0f);
        EXPECT_TRUE(controller->IsInvoking("IUpdate"));
        EXPECT_TRUE(controller->IsInvoking("_SetNewHeight"));
        // A second placement request changes nothing: the enemy's factor is negated once.
        controller->Initialize({c.type, {-500.0f, 150.0f}});
        Step();
        EXPECT_EQ(controller->heightSaver.engineKoeff, friendly ? 2.0f : -2.0f);
        // One step at a speed of 20 covers 0.4, so the tolerance of 2 allows for flight but not
        // for a move to -500.
        EXPECT_NEAR(bot->transform().position().x, 40.0f, 2.0f);
        runtime->Destroy(bot);
        Step();
    }
}

TEST_F(SimpleAirplaneControllerTest, AnAirplaneThatIsOnlyPlacedNeverFlies) {
    auto* bot = Spawn("Bots/Friend");
    auto* body = bot->GetComponent<engine::Rigidbody2D>();
    // Two seconds give the start plenty of time to happen, so the idle state comes from the
    // missing Initialize call.
    Advance(2.0f);
    auto* controller = Controller(bot);
    EXPECT_FALSE(controller->IsInvoking("IUpdate"));
    EXPECT_FALSE(controller->IsInvoking("_SetNewHeight"));
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_EQ(bot->transform().localScale().x, 1.0f);
}

TEST_F(SimpleAirplaneControllerTest, ThrustIsScaleTimesThePlayersDensityTimesTheEngineFactors) {
    struct Case {
        SimpleAirplaneTypes type;
        float attenuateRatio;
        float engineForce;
    };
    for (const Case c : {Case{SimpleAirplaneTypes::Friend, 0.0f, 1.0f}, Case{SimpleAirplaneTypes::Friend, 0.5f, 1.0f},
                         Case{SimpleAirplaneTypes::Friend, 1.0f, 1.0f}, Case{SimpleAirplaneTypes::Enemy, 0.0f, 1.0f},
                         Case{SimpleAirplaneTypes::Friend, 0.0f, 0.1f}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " ratio " << c.attenuateRatio << " engine "
                                        << c.engineForce);
        // The bot flies at 150, but the density is the player's (ratio set as the player's tick would).
        Game::Airplane::Params::Air::SetAttenuateRatio(c.attenuateRatio);
        auto* bot = Spawn("Bots/Friend");
        auto* controller = Controller(bot);
        controller->Initialize({c.type, {0.0f, 150.0f}});
        Step(3);
        controller->OnEngineForceChange(c.engineForce);
        // The force a tick adds is applied by the next frame's physics step.
        Step();
        auto* body = bot->GetComponent<engine::Rigidbody2D>();
        // Measured only after the new engine force has taken effect, so that all ten ticks that
        // follow push equally.
        const float before = body->velocity().x;
        Step(10);
        // The density falls linearly with the ratio: 0.04 at 0, 0.02 at 0.5 and nothing at 1,
        // where the bot gets no thrust at all.
        const float density = 0.04f * (1.0f - c.attenuateRatio);
        const float side = c.type == SimpleAirplaneTypes::Friend ? 1.0f : -1.0f;
        // Ten ticks of 200 x density x engine x (+-2) on a mass of 2, 0.02 s each.
        const float expected = 10.0f * 0.02f * 200.0f * density * c.engineForce * 2.0f * side / 2.0f;
        EXPECT_NEAR(body->velocity().x - before, expected, 1e-4f);
        runtime->Destroy(bot);
        Step();
    }
}

TEST_F(SimpleAirplaneControllerTest, ANewTargetHeightIsDrawnEveryTChangeSeconds) {
    engine::Random::InitState(3);
    auto* bot = Spawn("Bots/Friend");
    auto* controller = Controller(bot);
    controller->Initialize({SimpleAirplaneTypes::Friend, {0.0f, 150.0f}});
    Step();
    std::set<float> targets{controller->heightSaver.lastHeight};
    // Stops just short of the five-second interval, so the placed height still holds. Each advance
    // of 5 s below then passes exactly one draw.
    Advance(4.9f);
    EXPECT_EQ(controller->heightSaver.lastHeight, 150.0f);
    for (int i = 0; i < 4; ++i) {
        Advance(5.0f);
        targets.insert(controller->heightSaver.lastHeight);
        EXPECT_GE(controller->heightSaver.lastHeight, 100.0f);
        EXPECT_LE(controller->heightSaver.lastHeight, 200.0f);
    }
    // The placed height of 150 and four draws, all different with this seed.
    EXPECT_EQ(targets.size(), 5u);
}

TEST_F(SimpleAirplaneControllerTest, ADestroyedFriendFallsOnceAndStaysForItsSpawner) {
    auto* bot = Spawn("Bots/Friend");
    auto* controller = Controller(bot);
    controller->Initialize({SimpleAirplaneTypes::Friend, {0.0f, 150.0f}});
    Step(2);
    auto* armor = bot->GetComponentInChildren<Game::Fight::Armor::SimpleArmorController>();
    // Far more damage than the armor can take, so one hit is enough.
    armor->DecreaseHp(1000);
    Advance(0.1f);
    auto* body = bot->GetComponent<engine::Rigidbody2D>();
    EXPECT_TRUE(controller->IsFalling());
    EXPECT_EQ(controller->GetAliveStatus(), AliveStatus::Crashed);
    EXPECT_EQ(body->gravityScale(), 10.0f);
    EXPECT_FALSE(controller->IsInvoking("IUpdate"));
    EXPECT_FALSE(controller->IsInvoking("_SetNewHeight"));
    const float target = controller->heightSaver.lastHeight;
    // A later end (its spawner, a second armor) does nothing more.
    body->set_gravityScale(2.0f);
    controller->OnDestroyCall();
    EXPECT_EQ(body->gravityScale(), 2.0f);
    EXPECT_EQ(controller->heightSaver.lastHeight, target);
    // Falling for five seconds must not remove the object; the controller leaves that to others.
    Advance(5.0f);
    ASSERT_TRUE(engine::Ref<engine::GameObject>(bot).Get());
}

}  // namespace
