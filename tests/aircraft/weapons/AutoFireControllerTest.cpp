/*
 * Checks a bot's automatic gun: what a single shot hits and how much damage it does, when the gun
 * starts and stops its bursts, and how its tracers are reused. The gun idles until `Initialize` is
 * called; after that a repeating "Detect" looks for targets and starts or ends a repeating "Fire".
 * The table test cancels "Detect" and fires by hand so that each case is one shot, while the other
 * two let the gun run on its own timers.
 */
#include "aircraft/weapons/AutoFireController.h"

#include <gtest/gtest.h>

#include "tests/aircraft/weapons/ShooterFixture.h"

namespace {
using namespace weapons_test;
using Game::Airplane::Weapons::AutoFireController;

// The gun hangs under a bot object, so turning or destroying the bot acts on the gun as well.
class AutoFire : public ShooterFixture {
public:
    /// A bot airplane at the origin (facing +x) with its gun.
    AutoFireController* Gun(const std::string& extra = "") {
        engine::GameObject* bot = Make("Bot");
        // The mask 65792 is 65536 + 256, the bits of layers 16 and 8. `extra` is appended to the
        // JSON fields, so it must be empty or begin with a comma. Two live hits mean two tracer
        // lines.
        return Shooter<AutoFireController>("Game::Airplane::Weapons::AutoFireController",
                                           R"("damage": 10, "hitLength": 10, "hitsAliveCnt": 2, "missArea": 5,
                                              "bulletLayerMask": 65792, "trackRenderer": {"prefub": "Objects/Tracer"})" +
                                               extra,
                                           bot);
    }
};

// Damage is 10 x distance / `hitLength`, rounded half to even: a target at x = 3 is met at 2.5, so
// 2.5 becomes 2 and leaves 98, while 7.5 becomes 8 and leaves 92. The wall case takes its 2 from
// the wall at 2.5, though the tracer runs on to the armor at 7.5. A spark index of -1 means no
// spark, and a tracer end of 10 is a miss at full length.
TEST_F(AutoFire, TheDamageGrowsWithTheNearestHitsDistanceAndLanesCompareRounded) {
    // The bot's mask here: layers 8 and 16.
    const std::vector<HitScanCase> cases = {
        {"near: 10 x 2.5 / 10 rounds half to even", {{"Tank", 3.0f, 16, GroundArmor(100)}}, 0, {98}, 0, 2.5f},
        {"far: 10 x 7.5 / 10 rounds to 8", {{"Tank", 8.0f, 16, GroundArmor(100)}}, 0, {92}, 0, 7.5f},
        {"a lane of 0.5 rounds to 0", {{"Tank", 8.0f, 16, GroundArmor(100, "[0.5]")}}, 0, {92}, 0, 7.5f},
        {"a lane of 1.5 rounds to 2", {{"Tank", 8.0f, 16, GroundArmor(100, "[1.5]")}}, 1, {100}, -1, 10.0f},
        {"a bot's armor has no lanes", {{"Other", 3.0f, 16, BotArmor(100)}}, 0, {100}, -1, 10.0f},
        {"a layer outside its mask", {{"Tank", 3.0f, 10, GroundArmor(100)}}, 0, {100}, -1, 10.0f},
        {"a wall first sets the distance for the armor behind",
         {{"Wall", 3.0f, 8, ""}, {"Tank", 8.0f, 16, GroundArmor(100)}}, 0, {98}, 1, 7.5f},
        {"beyond the miss area nothing is hit", {{"Tank", 3.0f, 16, GroundArmor(100, "[5]")}}, 5, {100}, -1, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string lane = std::to_string(c.lane);
        // Equal lower and upper bounds leave the random lane only one possible value, which
        // `LastHit().Layer` confirms below.
        AutoFireController* gun =
            Gun(", \"minHitDispersionBound\": " + lane + ", \"maxHitDispersionBound\": " + lane);
        gun->Initialize();
        Step(2);
        // Cancelled before the targets appear, as "Detect" could otherwise open fire by itself and
        // add damage to the one shot being measured.
        gun->CancelInvoke("Detect");  // single shots by hand
        std::vector<engine::GameObject*> targets;
        for (const auto& t : c.targets) targets.push_back(Target(t.name, {t.x, 0.0f}, t.layer, t.components));
        Step();
        gun->Fire();
        EXPECT_EQ(gun->LastHit().Layer, c.lane);
        std::size_t armored = 0;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // `hpAfter` lists only armored targets, so it has its own index; `sparkAt` counts
            // through all targets, walls included.
            if (!targets[i]->GetComponent<Game::Fight::Armor::ISimpleArmor>()) continue;
            EXPECT_EQ(Hp(targets[i]), c.hpAfter.at(armored++)) << c.targets[i].name;
            EXPECT_EQ(Sparks(targets[i]), static_cast<int>(i) == c.sparkAt ? 1 : 0) << c.targets[i].name;
        }
        EXPECT_NEAR(NewestTracerEnd(*gun), c.tracerEnd, 1e-4f);
        for (auto* t : targets) engine::Runtime::Current().DestroyImmediate(t);
        // Removes the whole bot, so no earlier gun or target stands in the line of fire of the
        // next case.
        engine::Runtime::Current().DestroyImmediate(gun->transform().parent() ? &gun->transform().parent()->gameObject()
                                                                               : &gun->gameObject());
    }
}

TEST_F(AutoFire, ItWaitsForItsSetUpThenFiresBurstsWhileSomethingIsInItsCone) {
    AutoFireController* gun = Gun(R"(, "minAngle": -5, "maxAngle": 5, "hitDeltaTime": 0.25)");
    Advance(0.5f);
    EXPECT_FALSE(gun->IsInvoking("Detect"));
    // The cone is 2 x tan(5 degrees) x 10 = 1.75 wide at the end of the shot, which gives the
    // circle a radius of about 0.875.
    gun->Initialize();
    // The circle is as wide as the cone at the shot's end.
    EXPECT_NEAR(gun->SphereCastRadius(), 2.0f * std::tan(glm::radians(5.0f)) * 10.0f * 0.5f, 1e-5f);
    Step(2);
    EXPECT_TRUE(gun->IsInvoking("Detect"));
    EXPECT_FALSE(gun->IsFiring());
    for (const auto& info : gun->Tracks().Infos()) EXPECT_FALSE(info.go.Get()->activeSelf());

    // At (6, 0.5) the tank's centre lies about 4.8 degrees off the axis, inside the 5 degree cone.
    // Its large health keeps it from dying to the shots.
    engine::GameObject* tank = Target("Tank", {6.0f, 0.5f}, 16, GroundArmor(1000));
    Step(2);
    EXPECT_TRUE(gun->IsFiring());
    for (const auto& info : gun->Tracks().Infos()) EXPECT_TRUE(info.go.Get()->activeSelf());
    engine::Runtime::Current().DestroyImmediate(tank);
    Step(2);
    EXPECT_FALSE(gun->IsFiring());
    // The repeating shot itself must be cancelled, not just the firing flag cleared.
    EXPECT_FALSE(gun->IsInvoking("Fire"));
}

TEST_F(AutoFire, ItsShotsFollowItsAirplanesTurnAndTheOldestTracerIsReused) {
    AutoFireController* gun = Gun(R"(, "alwaysFire": true, "hitDeltaTime": 0.1)");
    // A quarter turn takes the bot's forward +x to +y, hence the expected direction of y = 1.
    gun->transform().parent()->set_eulerAngles({0.0f, 0.0f, 90.0f});
    gun->Initialize();
    // At a period of 0.1 s this is enough for at least three shots, more than the two tracer
    // lines, so one line must be used again.
    Advance(0.35f);
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_NEAR(gun->LastHit().Direction.y, 1.0f, 1e-5f);
    float oldest = 1e9f, newest = -1.0f;
    for (const auto& info : gun->Tracks().Infos()) {
        oldest = std::min(oldest, info.timeCreate);
        newest = std::max(newest, info.timeCreate);
    }
    EXPECT_GT(oldest, 0.0f);  // both lines used, the older one moved by the latest shots
    // One period apart: the two lines hold the latest two shots.
    EXPECT_NEAR(newest - oldest, 0.1f, 1e-4f);
}

}  // namespace
