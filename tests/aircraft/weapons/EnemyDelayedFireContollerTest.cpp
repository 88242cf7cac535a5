/*
 * Tests a gun that stays idle until it is handed a fire order. Each test spawns the gun and its
 * targets, passes an order through Initialize and steps the runtime, then reads the effect from
 * hit points, sparks or the gun's rotation. The order carries the damage, the period, the shot and
 * an optional aim to follow, and the damage falls with distance along the shot.
 */
#include "aircraft/weapons/EnemyDelayedFireContoller.h"

#include <gtest/gtest.h>

#include "aircraft/weapons/ITakeAim.h"
#include "tests/aircraft/weapons/ShooterFixture.h"

namespace {
using namespace weapons_test;
using Game::Airplane::Weapons::DelayedFireData;
using Game::Airplane::Weapons::EnemyDelayedFireContoller;

/// An aim point that stays where the test puts it.
class FixedAim : public engine::Behaviour, public Game::Airplane::Weapons::ITakeAim {
public:
    glm::vec3 point{0.0f};
    glm::vec3 position() const override { return point; }
    // The test moves the aim through point alone, so a request to update it changes nothing.
    void SetPosition() override {}
};

class DelayedFire : public ShooterFixture {
public:
    EnemyDelayedFireContoller* Gun() {
        // Made before the gun so that the path /Line in the gun's JSON has an object to resolve
        // to.
        engine::GameObject* line = Make("Line");
        line->AddComponent<engine::LineRenderer>();
        return Shooter<EnemyDelayedFireContoller>(
            "Game::Airplane::Weapons::EnemyDelayedFireContoller",
            R"("_hitLength": 10, "_b_trackTarget": true, "track_renderer": {"ref": "/Line", "component": "engine::LineRenderer"})");
    }
    // A period of 0 turns the order into a single hit. The shot asks for lane 4, but a gun without
    // dispersion reports lane 0 once it has taken the order.
    static DelayedFireData Order(float period = 1.0f) {
        DelayedFireData order;
        order.Damage = 100;
        order.HitDeltaTime = period;
        order.Firedata = Shot(10.0f, 4);
        return order;
    }
};

TEST_F(DelayedFire, WithoutAnOrderItNeverFiresAndWithOneItFiresItsShotEveryPeriod) {
    EnemyDelayedFireContoller* gun = Gun();
    engine::GameObject* tank = Target("Tank", {6.0f, 0.0f}, 10, GroundArmor(1000));
    Advance(2.0f);
    EXPECT_FALSE(gun->IsFiring());
    EXPECT_EQ(Hp(tank), 1000);

    gun->Initialize(Order());
    EXPECT_TRUE(gun->IsReady());
    EXPECT_EQ(gun->OrderShot().Layer, 0);  // no dispersion: lane 0
    EXPECT_EQ(gun->BulletLayerMask(), (1 << 8) | (1 << 10) | (1 << 16));
    EXPECT_FALSE(gun->TrackTarget());       // an order without an aim tracks nothing
    Step(2);
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_EQ(Hp(tank), 955);  // 100 x (1 - 5.5 / 10): the tank's near edge is at 5.5
    Advance(1.0f);
    EXPECT_EQ(Hp(tank), 910);
}

TEST_F(DelayedFire, OnlyAnArmorWithTheLaneOnTheCollidersOwnObjectIsHit) {
    EnemyDelayedFireContoller* gun = Gun();
    engine::GameObject* bot = Target("Bot", {3.0f, 0.0f}, 10, BotArmor(1000));
    engine::GameObject* tank = Target("Tank", {6.0f, 5.0f}, 16, GroundArmor(1000));  // its own collider off the line
    engine::GameObject* turret = Make("Turret", tank);
    turret->transform().set_position({6.0f, 0.0f, 0.0f});
    turret->set_layer(16);
    // The tank's armor could be found from this collider only by searching its parents, which this
    // gun does not do, unlike EnemyFireController.
    turret->AddComponent<engine::BoxCollider2D>();
    auto order = Order(0.0f);
    order.Firedata = Shot(10.0f, 0);
    gun->Initialize(order);
    Step(2);
    EXPECT_TRUE(gun->IsSingleHit());
    EXPECT_EQ(Hp(bot), 1000);   // no lanes: skipped
    EXPECT_EQ(Hp(tank), 1000);  // its armor is on the parent of the collider the shot met
    EXPECT_EQ(Sparks(tank), 0);
}

TEST_F(DelayedFire, ATrackingGunTurnsToFaceItsAimPoint) {
    EnemyDelayedFireContoller* gun = Gun();
    auto* aim = Make("Aim")->AddComponent<FixedAim>();
    aim->point = {0.0f, 5.0f, 0.0f};
    // Out of reach of a gun still facing along x. Its near edge is at 5.5 of a length of 10, so
    // each hit takes 45 and a loss of hit points proves the turn.
    engine::GameObject* above = Target("Above", {0.0f, 6.0f}, 10, GroundArmor(1000));
    auto order = Order();
    order.TakeAim = engine::Ref<engine::Component>(aim);
    order.Firedata = Shot(10.0f, 0);
    gun->Initialize(order);
    Step(2);
    EXPECT_NEAR(gun->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(Hp(above), 955);
    Advance(1.0f);  // already facing it: it stays turned
    EXPECT_NEAR(gun->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(Hp(above), 910);
}

}  // namespace
