/*
 * Tests the enemy gun that scans along a line, picks an eligible armor and draws a tracer to it.
 * Most tests stop the gun's own firing and call Fire with a chosen lane, so that one known shot
 * decides the hit points, the sparks and the tracer's end. The last one lets the gun run and
 * watches its tracer pool and the repeating clean-up through a stop.
 */
#include "aircraft/weapons/EnemyFireController.h"

#include <gtest/gtest.h>

#include "tests/aircraft/weapons/ShooterFixture.h"

namespace {
using namespace weapons_test;
using Game::Airplane::Weapons::EnemyFireController;

class EnemyFire : public ShooterFixture {
public:
    // The extra fields are appended after the defaults, so a repeated key such as _hitDeltaTime
    // counts on the later value winning.
    EnemyFireController* Gun(const std::string& extra = "") {
        return Shooter<EnemyFireController>(
            "Game::Airplane::Weapons::EnemyFireController",
            R"("_hitLength": 10, "_damage": 100, "_hitDeltaTime": 1, "hitsAliveCnt": 3, "timehitAlive": 5,
               "_track_renderer": {"prefub": "Objects/Tracer"})" + extra);
    }
};

TEST_F(EnemyFire, OnlyArmorsWithTheShotsLaneOnTheColliderOrItsParentsAreHit) {
    // An armor at x 3 has its near edge at 2.5, so a shot of length 10 takes 100 x (1 - 2.5 / 10)
    // = 75 and leaves 925. A spark index of -1 matches no target, and a tracer that hits nothing
    // ends at the full length.
    const std::vector<HitScanCase> cases = {
        {"a bot's armor without lanes is skipped, the ground armor behind gets the falling damage",
         {{"Bot", 3.0f, 10, BotArmor(1000)}, {"Tank", 6.0f, 16, GroundArmor(1000)}}, 0, {1000, 925}, 1, 5.5f},
        {"a part in the shot's lane absorbs it",
         {{"Wing", 3.0f, 10, PartArmor(1000, "[0, 2]")}}, 2, {925}, 0, 2.5f},
        {"sorted hits: the nearest eligible armor first",
         {{"Far", 8.0f, 16, GroundArmor(1000)}, {"Near", 3.0f, 16, GroundArmor(1000)}}, 0, {1000, 925}, 1, 2.5f},
        {"missed lanes: through everything", {{"Tank", 6.0f, 16, GroundArmor(1000, "[-6]")}}, -6, {1000}, -1, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyFireController* gun = Gun();
        // The gun fires by itself from its start; without the stop, its own shots would add to the
        // one under test.
        gun->StopFire();
        gun->SetDamage(100);
        std::vector<engine::GameObject*> targets;
        for (const auto& t : c.targets) targets.push_back(Target(t.name, {t.x, 0.0f}, t.layer, t.components));
        Step();
        Advance(1.0f);  // a later game time than the start's shot
        gun->Fire(Shot(10.0f, c.lane));
        std::size_t armored = 0;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            EXPECT_EQ(Hp(targets[i]), c.hpAfter.at(armored++)) << c.targets[i].name;
            EXPECT_EQ(Sparks(targets[i]), static_cast<int>(i) == c.sparkAt ? 1 : 0) << c.targets[i].name;
        }
        EXPECT_NEAR(NewestTracerEnd(*gun), c.tracerEnd, 1e-4f);
        // Removed at once, so that the next case's shot cannot meet a collider left on the line.
        for (auto* t : targets) engine::Runtime::Current().DestroyImmediate(t);
        engine::Runtime::Current().DestroyImmediate(&gun->gameObject());
    }
}

TEST_F(EnemyFire, AnArmorInTheCollidersParentsIsEligible) {
    EnemyFireController* gun = Gun();
    gun->StopFire();
    engine::GameObject* tank = Target("Tank", {6.0f, 0.0f}, 16, GroundArmor(1000));
    engine::GameObject* turret = Make("Turret", tank);
    turret->transform().set_position({3.0f, 0.0f, 0.0f});
    turret->set_layer(16);
    // This collider has no armor of its own; the shot must climb to the tank to take its 75
    // points.
    turret->AddComponent<engine::BoxCollider2D>();
    Step();
    gun->Fire(Shot(10.0f));
    EXPECT_EQ(Hp(tank), 925);
}

TEST_F(EnemyFire, WithLaneDispersionFourOfThirteenLanesMissOutright) {
    int misses = 0;
    for (int lane = -6; lane <= 6; ++lane) {
        EnemyFireController* gun = Gun();
        gun->StopFire();
        // The armor lists all thirteen lanes, so a miss can only come from the shot's lane: -6,
        // -5, 5 and 6.
        engine::GameObject* tank = Target("Tank", {6.0f, 0.0f}, 16, GroundArmor(1000, "[-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6]"));
        Step();
        gun->Fire(Shot(10.0f, lane));
        if (Hp(tank) == 1000) ++misses;
        EXPECT_EQ(Hp(tank) == 1000, lane <= -5 || lane >= 5) << lane;
        engine::Runtime::Current().DestroyImmediate(tank);
        engine::Runtime::Current().DestroyImmediate(&gun->gameObject());
    }
    EXPECT_EQ(misses, 4);
    // Drawn lanes stay within -6 to 6.
    EnemyFireController* drawn = Gun(R"(, "_hit_ZDispersion": true, "_hitDeltaTime": 0.02)");
    // This gun is not stopped, so it goes on drawing lanes while the loop samples the last one.
    for (int i = 0; i < 50; ++i) {
        Step();
        EXPECT_GE(drawn->LastHit().Layer, -6);
        EXPECT_LE(drawn->LastHit().Layer, 6);
    }
}

TEST_F(EnemyFire, ThePoolIsSizedByTheModeAndItsCleanUpEndsAfterTheStop) {
    EnemyFireController* single = Gun(R"(, "_hitDeltaTime": 0)");
    EXPECT_TRUE(single->IsSingleHit());
    EXPECT_EQ(single->Tracks().Infos().size(), 1u);
    EXPECT_FLOAT_EQ(single->HitFrequency(), 0.0f);
    EXPECT_FALSE(single->IsInvoking("DeactivateTracks"));

    EnemyFireController* gun = Gun();
    EXPECT_EQ(gun->Tracks().Infos().size(), 3u);
    EXPECT_FLOAT_EQ(gun->TimeHitAlive(), 2.0f);  // 5 s is beyond 3 periods: 2 periods
    EXPECT_TRUE(gun->IsInvoking("DeactivateTracks"));
    Advance(3.0f);
    // The clean-up outlives the stop until the tracers are off; 3 s is more than their lifetime of
    // 2 s.
    gun->StopFire();
    Advance(3.0f);
    EXPECT_FALSE(gun->IsInvoking("DeactivateTracks"));
    for (const auto& info : gun->Tracks().Infos()) EXPECT_FALSE(info.go.Get()->activeSelf());
}

}  // namespace
