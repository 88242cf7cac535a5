/*
 * Tests the player's gun, which casts one straight shot, gives the first armor it meets the full
 * damage and draws a tracer to that point. A table of single shots covers layers, depth, hit
 * chance and missing armor. The other tests follow the gun through time: the turn of its shots,
 * the pause between a stop and a restart, the clearing of tracers, and the set-up from a weapon
 * record that may come after the gun has started.
 */
#include "aircraft/weapons/FriendFireController.h"

#include <gtest/gtest.h>

#include "aircraft/armor/EnemyArmorController.h"
#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/armor/SimpleArmorController.h"
#include "tests/aircraft/weapons/WeaponsFixture.h"

namespace {
using Game::Airplane::Weapons::FriendFireController;
using Game::Fight::Armor::ISimpleArmor;

class FriendFire : public weapons_test::WeaponsFixture {
public:
    // Each call uses a new template path, because the counter rises with every gun made. The extra
    // text lands inside the component's object, so it must begin with a comma, and its repeated
    // keys must win over the defaults.
    FriendFireController* Shooter(const std::string& extra = "") {
        engine::GameObject* gun = SpawnJson("Guns/Friend" + std::to_string(++made), R"({"name": "Gun", "components": [
            {"type": "Game::Airplane::Weapons::FriendFireController", "_hitLength": 20, "_damage": 10,
             "_hitDeltaTime": 0.5, "hitsAliveCnt": 2, "timehitAlive": 0.2,
             "_track_renderer": {"prefub": "Objects/Tracer"})" + extra + "}]}", nullptr);
        gun->SetParent(nullptr);
        return gun->GetComponent<FriendFireController>();
    }
    int made = 0;
};

struct FriendShotCase {
    const char* name;
    int layer;
    float depth;
    std::string armor;
    bool damaged;     // the armor lost the shot's damage
    float tracerEnd;  // x where the tracer ends
};

TEST_F(FriendFire, OneShotHitsTheFirstColliderOnItsLayersAtDepthZeroWithTheFullDamage) {
    // The target is one unit wide and centred at x 5, so a tracer that meets it ends at 4.5;
    // otherwise it runs the full 20.
    const std::vector<FriendShotCase> cases = {
        {"bot on the enemy side", 9, 0.0f, BotArmor(100), true, 4.5f},
        {"part on the shared layer, lanes not compared", 16, 0.0f, PartArmor(100, "[3]"), true, 4.5f},
        {"bot missed by its hit chance still ends the tracer", 9, 0.0f, BotArmor(100, 0.0f), false, 4.5f},
        {"the player's own side is not on its layers", 10, 0.0f, GroundArmor(100), false, 20.0f},
        {"a collider off depth 0 is not seen", 9, 1.0f, BotArmor(100), false, 20.0f},
        {"a collider without armor lets the tracer through", 8, 0.0f, "", false, 20.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FriendFireController* shooter = Shooter();
        engine::GameObject* target = Target("Target", {5.0f, 0.0f}, c.layer, c.armor, {1.0f, 1.0f}, c.depth);
        // The gun and the target need a step before the shot, or the gun would not be ready.
        Step();
        ASSERT_TRUE(shooter->IsReady());
        EXPECT_EQ(shooter->BulletLayerMask(), (1 << 8) | (1 << 9) | (1 << 16));
        shooter->Fire();
        if (auto* armor = target->GetComponent<ISimpleArmor>()) {
            // A hit costs the full 10 of 100 wherever it lands; distance does not reduce it as it
            // does for the enemy guns.
            EXPECT_EQ(armor->Hp(), c.damaged ? 90 : 100);
        }
        // The spark follows the tracer and not the damage: a bot missed by its hit chance keeps
        // its 100 points but still gets one.
        EXPECT_EQ(Sparks(target), c.tracerEnd < 20.0f ? 1 : 0);
        EXPECT_NEAR(NewestTracerEnd(*shooter), c.tracerEnd, 1e-4f);
        EXPECT_EQ(shooter->LastHit().Layer, 0);
        EXPECT_FLOAT_EQ(shooter->LastHit().Length, 20.0f);
        engine::Runtime::Current().DestroyImmediate(&shooter->gameObject());
        engine::Runtime::Current().DestroyImmediate(target);
    }
}

TEST_F(FriendFire, TheShotTurnsWithTheShooterAndStaysWithinItsDispersion) {
    FriendFireController* shooter = Shooter(R"(, "dispersionAngle": [-3, 3])");
    shooter->transform().set_eulerAngles({0.0f, 0.0f, 90.0f});
    Step();
    for (int i = 0; i < 20; ++i) {
        shooter->Fire();
        EXPECT_GE(shooter->LastHit().Angle, -3.0f);
        EXPECT_LE(shooter->LastHit().Angle, 3.0f);
        // Turned into the world: about straight up.
        EXPECT_GT(shooter->LastDirection().y, 0.99f);
    }
}

TEST_F(FriendFire, ARestartIsRefusedForOneShotPeriodAfterAStop) {
    FriendFireController* shooter = Shooter();
    Step();
    EXPECT_TRUE(shooter->StartFire());
    EXPECT_FALSE(shooter->StartFire());
    EXPECT_TRUE(shooter->StopFire());
    EXPECT_FALSE(shooter->StopFire());
    // The refusal is counted from the stop with a period of 0.5 s: 0.4 s later it still holds, and
    // at 0.52 s it has passed.
    EXPECT_FALSE(shooter->StartFire());
    Advance(0.4f);
    EXPECT_FALSE(shooter->StartFire());
    Advance(0.12f);
    EXPECT_TRUE(shooter->StartFire());
}

TEST_F(FriendFire, TracersAreClearedAfterTheirLifetimeAndTheCleanUpEndsAfterTheStop) {
    FriendFireController* shooter = Shooter();
    Step();
    ASSERT_TRUE(shooter->StartFire());
    // Starting switches on the whole pool at once, before each tracer has a shot to show.
    for (const auto& info : shooter->Tracks().Infos()) EXPECT_TRUE(info.go.Get()->activeSelf());
    Advance(0.1f);
    shooter->Fire();
    EXPECT_NEAR(NewestTracerEnd(*shooter), 20.0f, 1e-4f);
    Advance(0.6f);  // two clean-ups later the line is cleared, still on while firing
    EXPECT_TRUE(shooter->IsInvoking("DeactivateTracks"));
    for (const auto& info : shooter->Tracks().Infos()) {
        EXPECT_TRUE(info.go.Get()->activeSelf());
        // Clearing pulls the end of the line back to x 0 but leaves the object on, since only a
        // stopped gun switches its tracers off.
        EXPECT_FLOAT_EQ(info.renderer.Get()->GetPosition(1).x, 0.0f);
    }
    shooter->StopFire();
    // With no more shots due, the clean-up has time to switch off the tracers and then cancel
    // itself.
    Advance(0.6f);
    for (const auto& info : shooter->Tracks().Infos()) EXPECT_FALSE(info.go.Get()->activeSelf());
    EXPECT_FALSE(shooter->IsInvoking("DeactivateTracks"));
}

struct ClampCase {
    float frequency;
    int pool;
    float alive;
    float expected;
};

TEST_F(FriendFire, InitializeTakesTheRecordClampsTheTracerLifetimeAndKeepsOnePool) {
    // At 10 shots a second the period is 0.1 s. The limit is the pool size times the period, but a
    // lifetime beyond it drops to one period less: with a pool of 4, 0.5 s exceeds 0.4 s and
    // becomes 0.3 s, while 0.35 s stays.
    const std::vector<ClampCase> cases = {
        {10.0f, 2, 0.5f, 0.1f},   // beyond 2 periods: 1 period (pool size - 1)
        {10.0f, 4, 0.5f, 0.3f},   // beyond 4 periods: 3 periods
        {10.0f, 1, 0.5f, 0.1f},   // a pool of one: one period
        {10.0f, 4, 0.35f, 0.35f}, // within reach: kept
    };
    for (const auto& c : cases) {
        FriendFireController* shooter =
            Shooter(", \"hitsAliveCnt\": " + std::to_string(c.pool) + ", \"timehitAlive\": " + std::to_string(c.alive) +
                    ", \"awaitSettingsFormPrefs\": true");
        // The start alone must not make the gun ready, because awaitSettingsFormPrefs holds it
        // until Initialize.
        Step();
        EXPECT_FALSE(shooter->IsReady());  // waiting for its record
        // The second and third values are the damage and the shots per second; the period is the
        // inverse of the latter.
        shooter->Initialize({"MG", 7, c.frequency, 1.0f, 5.0f});
        EXPECT_TRUE(shooter->IsReady());
        EXPECT_FLOAT_EQ(shooter->HitDeltaTime(), 1.0f / c.frequency);
        EXPECT_EQ(shooter->Damage(), 7);
        EXPECT_NEAR(shooter->TimeHitAlive(), c.expected, 1e-6f) << c.pool << " " << c.alive;
        // Each tracer is a child of the shooter, so the child count shows the size of the pool.
        EXPECT_EQ(shooter->gameObject().childCount(), static_cast<std::size_t>(c.pool));
        engine::Runtime::Current().DestroyImmediate(&shooter->gameObject());
    }
    // Set up by its start and then by its gun's group: still one pool.
    FriendFireController* twice = Shooter();
    Step();
    twice->Initialize({"MG", 7, 10.0f, 1.0f, 5.0f});
    EXPECT_EQ(twice->gameObject().childCount(), 2u);
    EXPECT_EQ(twice->Tracks().Infos().size(), 2u);
}

}  // namespace
