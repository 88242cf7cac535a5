// The flak gun: the fixed and tracking orders, one shell per start with a period of 0, the repeating fire and its
// stop, the barrel, and a gun without a shell.
#include <glm/geometric.hpp>

#include "aircraft/weapons/AntiaircraftGunController.h"
#include "aircraft/weapons/AntiaircraftMissileController.h"
#include "aircraft/weapons/ITakeAim.h"
#include "aircraft/weapons/TakeAim_AimPointer.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/platform/Random.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Weapons::AntiaircraftGunController;
using Game::Airplane::Weapons::AntiaircraftMissileController;
using Game::Airplane::Weapons::WeaponSources;

/// An aim provider standing at a fixed point.
class FixedAim : public engine::Behaviour, public Game::Airplane::Weapons::ITakeAim {
public:
    // The test sets this after adding the component. With the gun at the origin, the point is also
    // the vector from gun to target.
    glm::vec3 point{0.0f};
    glm::vec3 position() const override { return point; }
    // Does nothing, so the point stays where the test put it whatever the gun calls.
    void SetPosition() override {}
};

// Gives a gun both templates and a shell source before any test body runs, so a test needs only
// the JSON fields that matter to it. The switches below steer the source.
class AntiaircraftGunControllerTest : public OrdnanceFixture {
public:
    void SetUp() override {
        OrdnanceFixture::SetUp();
        // The depth scale of 2 is the one at which a shell flies at exactly its ordered angle; at
        // a scale of 1 it would fly at double the angle.
        WriteTemplate("Weapons/TestShell", R"({"name": "TestShell", "active": false,
            "transform": {"scale": [1, 1, 2]},
            "components": [{"type": "Game::Airplane::Weapons::AntiaircraftMissileController"}]})");
        WriteTemplate("Weapons/TestSound", R"({"name": "TestSound", "active": false})");
        // The source captures `this` and reads `withShell` when it is called, not when it is
        // registered, so a test can still change the flag before the gun asks for its shell.
        WeaponSources::SetMissiles([this](Common::RuntimeResource& resource) {
            requestedNames.push_back(resource.ObjectName);
            // With the flag cleared the name is still recorded but the resource stays without an
            // object, which is the case of a gun that has no shell.
            if (withShell) resource.SetUp(engine::Resources::Load("Weapons/TestShell"));
        });
    }

    /// A gun at (0, 0) with a "Pivot" child and `fields`, started.
    AntiaircraftGunController* Gun(const std::string& fields) {
        // Nothing here steps the runtime. The fields are in place before the first tick, and the
        // caller can still add an aim provider to the object.
        auto* object = Make("Flak");
        Make("Pivot", object);
        auto* gun = object->AddComponent<AntiaircraftGunController>();
        Fields(*gun, fields);
        return gun;
    }
    // Shells are counted as children of the gun, so one that has burst and been removed drops out
    // of the list. Tests that compare counts therefore need distances whose flight, Length / 55 s
    // plus 1 s, outlasts them.
    std::vector<AntiaircraftMissileController*> Shells(AntiaircraftGunController* gun) {
        return gun->GetComponentsInChildren<AntiaircraftMissileController>(true);
    }

    bool withShell = true;
    std::vector<std::string> requestedNames;
};

TEST_F(AntiaircraftGunControllerTest, AFixedGunOrdersItsAngleAndDistanceWithinTheDispersions) {
    // The dispersion fields are left out, so their defaults apply. The ranges checked below are
    // the fixed 90 degrees plus 1 to 5 and the distance of 100 plus 0 to 3; with both dispersions
    // at zero a gun orders its base values exactly.
    auto* gun = Gun(R"({"_shooting_distance": 100, "_shootDeltaTime": 0.1, "missileName": "Flak88",
                        "randomFxSounds": ["Weapons/TestSound"]})");
    Step();
    EXPECT_EQ(requestedNames, std::vector<std::string>{"Flak88"});
    EXPECT_TRUE(gun->IsReady());
    EXPECT_TRUE(Shells(gun).empty()) << "fire starts 0.5 s after the gun";
    // The first call covers the start delay and the second gives about ten periods of 0.1 s.
    Advance(0.5f);
    Advance(1.0f);
    const auto shells = Shells(gun);
    // Nine rather than ten leaves room for tick rounding. No shell is gone yet: the shortest
    // flight is 100 / 55 = 1.8 s and only 1.5 s have passed.
    ASSERT_GE(shells.size(), 9u);
    for (const auto* shell : shells) {
        const auto& order = shell->missileInfo();
        EXPECT_GE(order.Angle, 91.0f);
        EXPECT_LE(order.Angle, 95.0f);
        EXPECT_GE(order.Length, 100.0f);
        EXPECT_LE(order.Length, 103.0f);
        EXPECT_TRUE(order.showTrack);
        EXPECT_EQ(order.startPoint, glm::vec2(0.0f));
    }
    // The barrel shows the last shell's angle; one sound per shell under the gun.
    const float pivot = gun->gameObject().FindChild("Pivot")->transform().localEulerAngles().z;
    // Takes the last entry of the list as the newest shell, so the order in which shells are added
    // under the gun matters here.
    EXPECT_NEAR(pivot, shells.back()->missileInfo().Angle, 1e-3f);
    int sounds = 0;
    for (std::size_t i = 0; i < gun->gameObject().childCount(); ++i)
        if (gun->gameObject().child(i)->name() == "TestSound") ++sounds;
    EXPECT_EQ(sounds, static_cast<int>(shells.size()));

    // Stopped, it orders nothing more until started again.
    gun->StopFire();
    // Counted after the stop. The oldest shell lives about 2.8 s, longer than this test runs, so
    // an equal count later means no new shell rather than one added and one removed.
    const auto fired = Shells(gun).size();
    Advance(0.5f);
    EXPECT_EQ(Shells(gun).size(), fired);
    EXPECT_FALSE(gun->IsFiring());
}

TEST_F(AntiaircraftGunControllerTest, APeriodOfZeroFiresOneShellPerStart) {
    auto* gun = Gun(R"({"_shooting_distance": 500, "_shootDeltaTime": 0})");  // shells that outlive the test
    // The automatic start fires after 0.5 s; the remaining 1.5 s must add nothing.
    Advance(2.0f);
    EXPECT_TRUE(gun->IsSingleHit());
    EXPECT_EQ(Shells(gun).size(), 1u);
    EXPECT_EQ(gun->shootFrequency(), 0.0f);
    // With a period of 0 the gun stays in its firing state after its single shell, so a second
    // start is ignored until `StopFire` ends that state.
    gun->StartFire();  // still firing: nothing
    EXPECT_EQ(Shells(gun).size(), 1u);
    gun->StopFire();
    gun->StartFire();
    // No time passes between the start and this count, so a start by hand fires at once, without
    // the 0.5 s delay of the automatic one.
    EXPECT_EQ(Shells(gun).size(), 2u);
    // Switched off and on again: one more shell 0.5 s later.
    gun->gameObject().SetActive(false);
    gun->gameObject().SetActive(true);
    Advance(0.6f);
    EXPECT_EQ(Shells(gun).size(), 3u);
}

TEST_F(AntiaircraftGunControllerTest, ATrackingGunAimsAtItsProviderAndTurnsItsBarrel) {
    // Zero dispersions make the order exact, and without the automatic start the only shell is the
    // one the test fires itself.
    auto* gun = Gun(R"({"_b_trackTarget": true, "updatePivotRotation": true, "shootOnStart": false,
                        "dispersionLength": [0, 0], "dispersionAngle": [0, 0]})");
    auto* aim = gun->gameObject().AddComponent<FixedAim>();
    // A 3-4-5 triangle: the distance is 50 and the angle atan2(40, 30), about 53.13 degrees.
    aim->point = {30.0f, 40.0f, 0.0f};
    Step(2);
    const float expected = glm::degrees(std::atan2(40.0f, 30.0f));
    // Checked before any shot, so the barrel follows the aim by itself and does not wait for a
    // shell to be ordered.
    EXPECT_NEAR(gun->gameObject().FindChild("Pivot")->transform().localEulerAngles().z, expected, 1e-3f);
    gun->InvFire();
    const auto shells = Shells(gun);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_NEAR(shells[0]->missileInfo().Angle, expected, 1e-3f);
    EXPECT_NEAR(shells[0]->missileInfo().Length, 50.0f, 1e-3f);
    EXPECT_EQ(gun->takeAim(), aim);
}

TEST_F(AntiaircraftGunControllerTest, TheAirDefenceSightIsAnAimProvider) {
    auto* gun = Gun(R"({"_b_trackTarget": true, "shootOnStart": false, "dispersionLength": [0, 0],
                        "dispersionAngle": [0, 0]})");
    gun->gameObject().AddComponent<Game::Airplane::Weapons::TakeAim_AimPointer>();
    Step();
    gun->InvFire();  // no sight: the origin, where the gun stands
    // Registered after the gun has started and fired once, so the sight has to be asked again for
    // each order. From the origin, (-20, 20) lies at 135 degrees and sqrt(400 + 400), about 28.3
    // units away.
    WeaponSources::SetAimPointer([] { return glm::vec3(-20.0f, 20.0f, 0.0f); });
    gun->InvFire();
    const auto shells = Shells(gun);
    // No tick runs after the shots, so the shell with a length of 0 is still in the list although
    // its flight time is 0 s.
    ASSERT_EQ(shells.size(), 2u);
    EXPECT_FLOAT_EQ(shells[0]->missileInfo().Length, 0.0f);
    EXPECT_NEAR(shells[1]->missileInfo().Angle, 135.0f, 1e-3f);
    EXPECT_NEAR(shells[1]->missileInfo().Length, std::sqrt(800.0f), 1e-3f);
}

TEST_F(AntiaircraftGunControllerTest, WithoutAShellTheGunSaysSoAndNeverFires) {
    // Has to be cleared before the gun exists, as the source reads it when the gun asks for its
    // shell.
    withShell = false;
    auto* gun = Gun(R"({"_shooting_distance": 100})");
    // Well past the 0.5 s start delay, so an empty list means the gun refused to fire and not that
    // it was still waiting.
    Advance(2.0f);
    EXPECT_FALSE(gun->IsReady());
    EXPECT_TRUE(Shells(gun).empty());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "/Flak"));
}

TEST_F(AntiaircraftGunControllerTest, ATrackingGunWithoutAProviderFiresAtItsFixedValuesAndSaysSo) {
    // The distance of 70 differs from the default-free zero an absent aim would give, so the
    // length check shows that the fixed value was used.
    auto* gun = Gun(R"({"_b_trackTarget": true, "shootOnStart": false, "_shooting_distance": 70,
                        "dispersionLength": [0, 0], "dispersionAngle": [0, 0]})");
    Step();
    gun->InvFire();
    ASSERT_EQ(Shells(gun).size(), 1u);
    EXPECT_FLOAT_EQ(Shells(gun)[0]->missileInfo().Angle, 90.0f);
    EXPECT_FLOAT_EQ(Shells(gun)[0]->missileInfo().Length, 70.0f);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "no aim provider"));
}

}  // namespace
}  // namespace aircraft_test
