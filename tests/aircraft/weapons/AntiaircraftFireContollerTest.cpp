/*
 * Exercises an anti-aircraft gun whose shot is a ray walked target by target. The walk offers the
 * remaining damage to each armor it meets, ends at the one that stops it, and draws the tracer to
 * that point. Firing is periodic and tied to the component being enabled. The tests either stop
 * the gun and shoot by hand, or let time run and watch the tracer's end.
 */
#include "aircraft/weapons/AntiaircraftFireContoller.h"

#include <gtest/gtest.h>

#include "tests/aircraft/weapons/ShooterFixture.h"

namespace {
using namespace weapons_test;
using Game::Airplane::Weapons::AntiaircraftFireContoller;

class AntiaircraftFire : public ShooterFixture {
public:
    // The line is made first because the gun refers to it by path. The extra text is appended
    // straight after the last field, so it has to begin with a comma.
    AntiaircraftFireContoller* Gun(const std::string& extra = "") {
        engine::GameObject* line = Make("Line");
        line->AddComponent<engine::LineRenderer>();
        auto* gun = Shooter<AntiaircraftFireContoller>(
            "Game::Airplane::Weapons::AntiaircraftFireContoller",
            R"("_hitLength": 10, "_damage": 100, "hardModeDamage": 300, "_hitDeltaTime": 1, "track_renderer": {"ref": "/Line", "component": "engine::LineRenderer"})" +
                extra);
        // The gun fires from its start; stopping it leaves the calling test's own shots as the
        // next ones.
        gun->StopFire();
        return gun;
    }
    static float LineEnd() {
        return engine::GameObject::Find("/Line")->GetComponent<engine::LineRenderer>()->GetPosition(1).x;
    }
};

TEST_F(AntiaircraftFire, TheWalkOffersTheFallingDamageToEligibleArmorsUntilOneStopsTheShot) {
    // A box's near side lies 0.5 before its centre, so one at 3 is hit at 2.5. The damage fits 100
    // x (1 - 2.5 / 10) = 75 at the first hit and is not reduced again on the way to the tank at
    // 5.5: 1000 - 75 = 925. A hut with 30 points takes its share and 75 - 30 = 45 goes on, leaving
    // 955. A spark index of -1 means no hit, and the tracer then runs the full 10.
    const std::vector<HitScanCase> cases = {
        {"a wall first: the damage falls with its distance",
         {{"Wall", 3.0f, 8, ""}, {"Tank", 6.0f, 16, GroundArmor(1000)}}, 0, {925}, 1, 5.5f},
        {"a kill passes the surplus on",
         {{"Hut", 3.0f, 10, GroundArmor(30)}, {"Tank", 6.0f, 16, GroundArmor(1000)}}, 0, {0, 955}, 1, 5.5f},
        {"an armor in another lane is skipped",
         {{"Hut", 3.0f, 10, GroundArmor(30, "[1, 2]")}, {"Tank", 6.0f, 16, GroundArmor(1000, "[-1, 0]")}}, 0,
         {30, 925}, 1, 5.5f},
        {"an armor without lanes (a bot) always takes the shot",
         {{"Bot", 3.0f, 10, BotArmor(1000)}}, 3, {925}, 0, 2.5f},
        {"the enemy side's own layer is not hit", {{"Bot", 3.0f, 9, BotArmor(1000)}}, 0, {1000}, -1, 10.0f},
        {"at the full length the damage is 0 and the target stops the shot",
         {{"Far", 10.5f, 16, GroundArmor(50)}}, 0, {50}, 0, 10.0f},
        {"a lane at the miss area hits nothing", {{"Tank", 6.0f, 16, GroundArmor(1000, "[5]")}}, 5, {1000}, -1, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AntiaircraftFireContoller* gun = Gun();
        // Layer 9 is absent from the mask, which is why the bot on that layer is passed through.
        EXPECT_EQ(gun->BulletLayerMask(), (1 << 8) | (1 << 10) | (1 << 16));
        std::vector<engine::GameObject*> targets;
        for (const auto& t : c.targets) targets.push_back(Target(t.name, {t.x, 0.0f}, t.layer, t.components));
        Step();
        gun->Fire(Shot(10.0f, c.lane));
        // The expected points list only targets with armor, so they need their own index; the wall
        // has no entry.
        std::size_t armored = 0;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (!targets[i]->GetComponent<Game::Fight::Armor::ISimpleArmor>()) continue;
            EXPECT_EQ(Hp(targets[i]), c.hpAfter.at(armored++)) << c.targets[i].name;
            EXPECT_EQ(Sparks(targets[i]), static_cast<int>(i) == c.sparkAt ? 1 : 0) << c.targets[i].name;
        }
        EXPECT_NEAR(LineEnd(), c.tracerEnd, 1e-4f);
        EXPECT_EQ(gun->LastHit().Layer, c.lane);
        // Removed at once, because the next case creates a new line under the same path and its
        // own targets on the same ray.
        for (auto* t : targets) engine::Runtime::Current().DestroyImmediate(t);
        engine::Runtime::Current().DestroyImmediate(&gun->gameObject());
        engine::Runtime::Current().DestroyImmediate(engine::GameObject::Find("/Line"));
    }
}

TEST_F(AntiaircraftFire, ItFiresFromItsStartEveryPeriodAndClearsItsLineAfterHalfOfIt) {
    engine::GameObject* line = Make("Line");
    line->AddComponent<engine::LineRenderer>();
    auto* gun = Shooter<AntiaircraftFireContoller>(
        "Game::Airplane::Weapons::AntiaircraftFireContoller",
        R"("_hitLength": 10, "_damage": 100, "_hitDeltaTime": 1, "dispersionAngle": [-2, 2],
           "track_renderer": {"ref": "/Line", "component": "engine::LineRenderer"})");
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_FLOAT_EQ(gun->HitFrequency(), 1.0f);
    EXPECT_EQ(gun->Damage(), 100);
    // The first shot has already been fired. The spread of up to 2 degrees shortens the x of a 10
    // long tracer to no less than 9.994, inside the tolerance.
    EXPECT_NEAR(LineEnd(), 10.0f, 0.01f);
    EXPECT_GE(gun->LastHit().Angle, -2.0f);
    EXPECT_LE(gun->LastHit().Angle, 2.0f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(LineEnd(), 0.0f);
    // 0.5 + 0.6 = 1.1 passes the period of 1, so a second shot has redrawn the line.
    Advance(0.6f);
    EXPECT_NEAR(LineEnd(), 10.0f, 0.01f);  // the next shot

    // Disabled it stops; enabled again it fires again.
    gun->set_enabled(false);
    EXPECT_FALSE(gun->IsFiring());
    EXPECT_FALSE(line->GetComponent<engine::LineRenderer>()->enabled());
    gun->set_enabled(true);
    EXPECT_TRUE(gun->IsFiring());
    // Starting a gun that is already firing is refused.
    EXPECT_FALSE(gun->StartFire());
}

TEST_F(AntiaircraftFire, AHardCompanyUsesTheHardModeDamage) {
    LoadProgress();
    // Set before the gun is created, so that it starts in a hard company and takes 300 instead of
    // 100.
    Menu::Settings::GameLoadParams::Instance()->settings.storyMode =
        Menu::Settings::StoryMode(Game::Params::CompanyMode::Hardmode, 1);
    EXPECT_EQ(Gun()->Damage(), 300);
}

TEST_F(AntiaircraftFire, AShotLengthOfZeroIsAnErrorAndTheGunStaysSilent) {
    auto* gun = Shooter<AntiaircraftFireContoller>("Game::Airplane::Weapons::AntiaircraftFireContoller",
                                                   R"("_hitLength": 0, "_damage": 100)");
    // The error names the object, and the gun stays unready instead of working with a zero length.
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "/Gun"));
    EXPECT_FALSE(gun->IsReady());
    EXPECT_FALSE(gun->IsFiring());
}

}  // namespace
