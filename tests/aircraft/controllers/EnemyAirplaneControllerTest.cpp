/*
 * Places an enemy near a player at x 0 and lets engine time pass to test its two distance checks:
 * one ends an enemy left too far behind, the other signals one that comes near. Enemy() spawns the
 * bot, gives it a gun and initializes it, after which the checks run as repeated calls. An end, by
 * distance or by damage, makes the bot fall, and its object is removed three seconds later.
 */
#include "aircraft/controllers/EnemyAirplaneController.h"

#include <gtest/gtest.h>

#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"
#include "engine/core/Transform.h"
#include "tests/aircraft/controllers/BotFixture.h"

namespace {

using namespace Game::Airplane::Controls::Controllers;

class EnemyAirplaneControllerTest : public bots_test::BotFixture {
public:
    /// An enemy at (x, 150) against a player at x 0, with its gun.
    EnemyAirplaneController* Enemy(float x, float destroyDeltaX = 40.0f, float signalDeltaX = -1000.0f) {
        auto* bot = Spawn("Bots/Enemy");
        // The gun must be attached before Initialize, which sets it up during placement.
        gun = Make("Gun", bot)->AddComponent<bots_test::StubGun>();
        auto* enemy = bot->GetComponent<EnemyAirplaneController>();
        // The callback writes to the fixture, so signals counts how often it ran.
        enemy->Initialize({SimpleAirplaneTypes::Enemy, {x, 150.0f}}, destroyDeltaX, signalDeltaX, [this] { ++signals; });
        return enemy;
    }
    int signals = 0;
    bots_test::StubGun* gun = nullptr;
};

TEST_F(EnemyAirplaneControllerTest, PlacementSetsUpTheGunAndStartsTheChecks) {
    MakePlayer(0.0f);
    auto* enemy = Enemy(300.0f);
    EXPECT_EQ(gun->initialized, 1);
    Step();
    EXPECT_TRUE(enemy->IsInvoking("CheckForDestroyUpdate"));
    EXPECT_TRUE(enemy->IsInvoking("CheckSignalUpdate"));
    EXPECT_TRUE(enemy->IsInvoking("IUpdate"));
    EXPECT_FALSE(enemy->IsFriend());
    // Mirrored on x, because an enemy flies towards smaller x.
    EXPECT_EQ(enemy->transform().localScale().x, -1.0f);
}

TEST_F(EnemyAirplaneControllerTest, AnEnemyFarEnoughBehindThePlayerEnds) {
    struct Case {
        float x;
        bool ends;
    };
    // The destroy distance is 40; the enemy flies away from the player at 20 units per second.
    for (const Case c : {Case{-45.0f, true}, Case{-35.0f, false}, Case{100.0f, false}}) {
        SCOPED_TRACE(c.x);
        auto* player = MakePlayer(0.0f);
        auto* enemy = Enemy(c.x);
        // Three steps let the check run but hardly move the bot: from -35 it would need 5 more
        // units, a quarter of a second at 20 per second, to pass 40.
        Step(3);
        EXPECT_EQ(enemy->Destroyed(), c.ends);
        EXPECT_EQ(enemy->IsFalling(), c.ends);
        // Both objects go before the next case, so its enemy is measured against its own player;
        // the Step after this completes the removal.
        runtime->Destroy(&enemy->gameObject());
        runtime->Destroy(player);
        Step();
    }
}

TEST_F(EnemyAirplaneControllerTest, AnEnemyLeftBehindFallsAndIsRemovedThreeSecondsLaterUnhurt) {
    MakePlayer(0.0f);
    auto* enemy = Enemy(-60.0f);
    // Tells whether the object still exists; the plain enemy pointer must not be used once it is
    // gone.
    engine::Ref<engine::GameObject> bot(&enemy->gameObject());
    auto* armor = bot->GetComponentInChildren<Game::Fight::Armor::SimpleArmorController>();
    Step(2);
    ASSERT_TRUE(enemy->Destroyed());
    EXPECT_EQ(bot->GetComponent<engine::Rigidbody2D>()->gravityScale(), 10.0f);
    EXPECT_FALSE(enemy->IsInvoking("IUpdate"));
    EXPECT_FALSE(enemy->IsInvoking("CheckForDestroyUpdate"));
    EXPECT_FALSE(enemy->IsInvoking("CheckSignalUpdate"));
    // The target falls to the bottom of its band.
    EXPECT_EQ(enemy->heightSaver.lastHeight, 100.0f);
    // Leaving by distance does not pass through the armor, so the hit points stay full.
    EXPECT_EQ(armor->Hp(), 100);
    Advance(2.9f);
    EXPECT_TRUE(bot.Get());
    Advance(0.2f);
    EXPECT_FALSE(bot.Get());
}

TEST_F(EnemyAirplaneControllerTest, ASecondEndDoesNotPostponeTheRemoval) {
    MakePlayer(0.0f);
    auto* enemy = Enemy(-60.0f);
    engine::Ref<engine::GameObject> bot(&enemy->gameObject());
    Step(2);
    ASSERT_TRUE(enemy->Destroyed());
    Advance(1.0f);
    // Shot down while already falling: the armor's end reaches the controller once more.
    bot->GetComponentInChildren<Game::Fight::Armor::SimpleArmorController>()->DecreaseHp(1000);
    enemy->OnDestroyCall();
    // 1.0 + 1.8 seconds is still short of 3, and the next 0.3 passes it. A removal restarted by
    // the second end would come only at about 4 seconds.
    Advance(1.8f);
    EXPECT_TRUE(bot.Get());
    Advance(0.3f);
    EXPECT_FALSE(bot.Get());
}

TEST_F(EnemyAirplaneControllerTest, AShotDownEnemyCrashesFallsAndIsRemoved) {
    MakePlayer(0.0f);
    auto* enemy = Enemy(300.0f);
    engine::Ref<engine::GameObject> bot(&enemy->gameObject());
    Step(2);
    // Far more than the 100 hit points; at 300 ahead the distance check cannot be what ends this
    // enemy.
    bot->GetComponentInChildren<Game::Fight::Armor::SimpleArmorController>()->DecreaseHp(1000);
    Advance(0.1f);
    EXPECT_TRUE(enemy->Destroyed());
    EXPECT_EQ(enemy->GetAliveStatus(), AliveStatus::Crashed);
    EXPECT_EQ(textures->destroyed, 1);
    Advance(3.0f);
    EXPECT_FALSE(bot.Get());
}

TEST_F(EnemyAirplaneControllerTest, TheSignalRunsOnceWhenTheEnemyComesWithinItsDistance) {
    MakePlayer(0.0f);
    // 100 ahead at 20 units per second: within 50 after about 2.5 s.
    auto* enemy = Enemy(100.0f, 40.0f, 50.0f);
    // After 2 seconds the enemy is 60 away, still outside 50; after 3 it is 40 away.
    Advance(2.0f);
    EXPECT_EQ(signals, 0);
    Advance(1.0f);
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(enemy->Signaled());
    EXPECT_FALSE(enemy->IsInvoking("CheckSignalUpdate"));
    // The check was cancelled by the signal, so flying on towards and past the player does not
    // repeat it.
    Advance(5.0f);
    EXPECT_EQ(signals, 1);
}

TEST_F(EnemyAirplaneControllerTest, WithoutAPlayerAirplaneNoCheckRuns) {
    // At -500 it is well past the destroy distance of 40 and inside the signal distance of 1000,
    // so either check would act if there were a player to measure against.
    auto* enemy = Enemy(-500.0f, 40.0f, 1000.0f);
    Advance(3.0f);
    EXPECT_FALSE(enemy->Destroyed());
    EXPECT_EQ(signals, 0);
    EXPECT_FALSE(enemy->GetComponent<SimpleAirplaneControlHelper>()->FollowsPlayerPause());
}

}  // namespace
