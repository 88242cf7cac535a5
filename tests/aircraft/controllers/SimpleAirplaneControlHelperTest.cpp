/*
 * Covers how a bot's hub counts the parts that report ready, wires them together once the expected
 * number is reached, and follows the player's pause. Bots are spawned from templates and the
 * runtime is stepped so that their parts can report. The tests then act on the hub itself, on the
 * bot's armor or on the player's hub, and read the result from the bot's body, status and recorded
 * textures.
 */
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"

#include <gtest/gtest.h>

#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/core/Transform.h"
#include "tests/aircraft/controllers/BotFixture.h"

namespace {

using namespace Game::Airplane::Controls::Controllers;
using Game::Fight::Armor::SimpleArmorController;

class SimpleAirplaneControlHelperTest : public bots_test::BotFixture {
public:
    SimpleAirplaneControlHelper* Hub(engine::GameObject* bot) { return bot->GetComponent<SimpleAirplaneControlHelper>(); }
    SimpleAirplaneController* Controller(engine::GameObject* bot) {
        return bot->GetComponent<SimpleAirplaneController>();
    }
};

TEST_F(SimpleAirplaneControlHelperTest, OnlyArmorAndDamageModelReportsCountAndTheWiringRunsOnce) {
    // Expects two armors: the template's one armor and its damage model report when they start.
    WriteTemplate("Bots/TwoArmors", bots_test::BotTemplate("SimpleAirplaneController", 2, 1));
    auto* bot = Spawn("Bots/TwoArmors");
    auto* hub = Hub(bot);
    int loaded = 0;
    hub->onAirplaneLoaded.Connect([&loaded] { ++loaded; });
    Step();
    EXPECT_EQ(hub->ReadyCounts(), (std::array<std::int16_t, 3>{1, 0, 1}));
    EXPECT_FALSE(hub->IsWired());
    // One report and the state expected after it. The rows run against the same hub, so the counts
    // and the number of loaded signals accumulate and the order of the rows matters. Kinds 0 and 2
    // raise the count at their own index; 1, 3 and 500 leave the counts alone.
    struct Report {
        std::uint16_t kind;
        std::array<std::int16_t, 3> counts;
        int loaded;
    };
    const Report reports[] = {
        {1, {1, 0, 1}, 0},  // icons: a bot has none
        {3, {1, 0, 1}, 0},
        {500, {1, 0, 1}, 0},
        {0, {2, 0, 1}, 1},  // the second armor completes the airplane
        {0, {3, 0, 1}, 1},  // further reports overshoot: no second wiring
        {2, {3, 0, 2}, 1},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.kind);
        hub->SetReady(r.kind);
        EXPECT_EQ(hub->ReadyCounts(), r.counts);
        EXPECT_EQ(loaded, r.loaded);
    }
    EXPECT_TRUE(hub->IsWired());
    EXPECT_TRUE(hub->IsBot());
    EXPECT_EQ(hub->RigidBody(), bot->GetComponent<engine::Rigidbody2D>());
    EXPECT_EQ(hub->FxManager(), fx);
    EXPECT_EQ(hub->BaseTextureController(), textures);
}

TEST_F(SimpleAirplaneControlHelperTest, TheWiringRoutesHitsToTexturesAndTheEndToCrashAndWreck) {
    auto* bot = Spawn("Bots/Friend");
    Controller(bot)->Initialize({SimpleAirplaneTypes::Friend, {0.0f, 150.0f}});
    Step();
    ASSERT_TRUE(Hub(bot)->IsWired());
    auto* armor = bot->GetComponentInChildren<SimpleArmorController>();
    // Two hits of 50 use up the armor. The first gives the textures a fraction of 0.5 and leaves
    // the bot Ok; the second destroys it and makes the bot fall.
    armor->DecreaseHp(50);
    EXPECT_EQ(textures->fractions, std::vector<float>{0.5f});
    EXPECT_EQ(Controller(bot)->GetAliveStatus(), AliveStatus::Ok);
    armor->DecreaseHp(50);
    Advance(0.1f);
    EXPECT_EQ(textures->destroyed, 1);
    EXPECT_EQ(Controller(bot)->GetAliveStatus(), AliveStatus::Crashed);
    EXPECT_TRUE(Controller(bot)->IsFalling());
}

TEST_F(SimpleAirplaneControlHelperTest, ABotFollowsThePlayersPauseFromItsPlacement) {
    struct Case {
        bool playerPausedAtPlacement;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.playerPausedAtPlacement);
        auto* player = MakePlayer(0.0f);
        Step();
        // Pausing before the spawn means the bot gets no change to react to, so it has to take
        // over the pause that is already in force.
        if (c.playerPausedAtPlacement) playerHub->SetIsPaused(true);
        auto* bot = Spawn("Bots/Friend");
        auto* hub = Hub(bot);
        auto* body = bot->GetComponent<engine::Rigidbody2D>();
        Controller(bot)->Initialize({SimpleAirplaneTypes::Friend, {0.0f, 150.0f}});
        Step();
        EXPECT_TRUE(hub->FollowsPlayerPause());
        EXPECT_EQ(hub->IsPaused(), c.playerPausedAtPlacement);
        // Paused at placement, the bot remembers its start velocity.
        glm::vec2 remembered{20.0f, 0.0f};
        // Five steps of flight can move the velocity away from its start value, so it is read just
        // before the pause and compared with what the bot has after it.
        if (!c.playerPausedAtPlacement) {
            Step(5);
            remembered = body->velocity();
            playerHub->SetIsPaused(true);
        }
        EXPECT_TRUE(hub->IsPaused());
        EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Static);
        const glm::vec3 at = bot->transform().position();
        Step(10);
        EXPECT_EQ(bot->transform().position(), at);
        playerHub->SetIsPaused(false);
        EXPECT_FALSE(hub->IsPaused());
        EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
        // Exact equality, because the velocity must be put back as it was saved and not worked out
        // again from the start speed.
        EXPECT_EQ(body->velocity(), remembered);
        // Disabled, the hub no longer follows.
        hub->set_enabled(false);
        EXPECT_FALSE(hub->FollowsPlayerPause());
        // The hub was disabled while running, so a new pause of the player must leave both its
        // flag and the body's type as they are.
        playerHub->SetIsPaused(true);
        EXPECT_FALSE(hub->IsPaused());
        EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
        runtime->Destroy(bot);
        runtime->Destroy(player);
        Step();
    }
}

}  // namespace
