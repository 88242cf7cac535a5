// The landing gear: the gear button's texts and animation triggers, the brakes button and materials, the upgrade's
// hit points and brake material, its stages, and the statics the scene end resets.
#include <gtest/gtest.h>

#include <filesystem>

#include "aircraft/components/GearComponent.h"
#include "aircraft/components/UpgradeSources.h"
#include "engine/platform/Random.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/aircraft/components/PartFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Components::BaseComponent;
using Game::Airplane::Components::GearComponent;
using Game::Airplane::Components::PartSources;
using Game::Airplane::Upgrades::GearUpgrade;
using Game::Airplane::Upgrades::GearUpgradeData;
using Game::Airplane::Upgrades::UpgradeSources;
using Status = GearComponent::GearEnableStatus;
using Brakes = GearComponent::BreakStatus;

class GearComponentTest : public PartFixture {
public:
    void SetUp() override {
        PartFixture::SetUp();
        // The root is set first because "GearBrake" below and "Parts/Gear" in MakeGear are both
        // loaded by name.
        engine::AssetFolder::SetRoot((std::filesystem::path(WINGLINE_SOURCE_DIR) / "tests/aircraft/fixtures").string());
        upgrade = Make("Upgrades")->AddComponent<GearUpgrade>();
        upgrade->m_data = std::vector<GearUpgradeData>{
            {80, engine::DataAssets::Load<engine::PhysicsMaterial2D>("GearBrake")}};
        hub.gearUpgrade = engine::Ref<GearUpgrade>(upgrade);
        Launch().airplane = AirplaneType::BF109;
    }
    // Builds the gear from its template, lets one step pass so that it starts, then initializes it
    // with its own armor. The upgrade's table is read on the way, so a test that wants another
    // table must set it before calling this.
    GearComponent* MakeGear() {
        auto* object = engine::Instantiate(engine::Resources::LoadOrThrow("Parts/Gear"));
        auto* gear = object->GetComponent<GearComponent>();
        Step();
        gear->Initialize(*ArmorOf(gear));
        return gear;
    }
    // Steps once before reading, so that a trigger set by the preceding call has moved the
    // animator; each call therefore also advances the game.
    std::string GearState(GearComponent* gear) {
        Step();
        return gear->GetComponent<engine::Animator>()->currentStateName(0);
    }
    // Names the material on the collider now, which can differ from entry 1 of GearMaterials()
    // until the brakes are next set.
    const std::string& Material(GearComponent* gear) {
        return gear->GetComponent<engine::Collider2D>()->sharedMaterial().name();
    }
    GearUpgrade* upgrade = nullptr;
};

TEST_F(GearComponentTest, StartPutsTheUpgradesBrakesOnAndReportsReady) {
    auto* gear = MakeGear();
    EXPECT_EQ(GearComponent::Instance(), gear);
    EXPECT_EQ(GearComponent::BreakActivityStatus(), Brakes::Active);
    EXPECT_EQ(gear->GearMaterials()[1].name(), "GearBrake");
    // The collider took entry 1 before the upgrade replaced it; it gets the brake material at the next change.
    EXPECT_EQ(Material(gear), "GearRolling");
    // The brakes are already Active, yet setting them again still applies the material; a repeated
    // value is not skipped here as it is for the gear's enable status.
    GearComponent::SetBreakActivityStatus(Brakes::Active);
    EXPECT_EQ(Material(gear), "GearBrake");
    EXPECT_EQ(hub.ready[2], 1);
    std::int32_t handed = 0;
    // The answer comes through the callback before RequestHp returns, and it is the 80 of the
    // upgrade's row.
    gear->RequestHp([&](std::int32_t hp) { handed = hp; });
    EXPECT_EQ(handed, 80);
}

TEST_F(GearComponentTest, TheGearButtonAlternatesAndTheFirstAirplaneHasNoGearToMove) {
    auto* gear = MakeGear();
    // The gear starts lowered, so the first reversal asks for Off and raises it, and the second
    // asks for On and lowers it.
    GearComponent::SetEnableStatus(GearComponent::ReverseEnableStatus());
    EXPECT_EQ(GearState(gear), "Up");
    GearComponent::SetEnableStatus(GearComponent::ReverseEnableStatus());
    EXPECT_EQ(GearState(gear), "Down");
    GearComponent::SetEnableStatus(Status::On);  // already lowered: nothing
    EXPECT_EQ(buttonTexts, (std::vector<std::string>{"GearOff", "GearOn"}));

    buttonTexts.clear();
    UpgradeSources::SetCurrentAirplane([] { return AirplaneType::SPAD_S7; });
    // Both presses ask for Off, because the refused first one leaves the status at On.
    GearComponent::SetEnableStatus(GearComponent::ReverseEnableStatus());
    GearComponent::SetEnableStatus(GearComponent::ReverseEnableStatus());
    EXPECT_EQ(buttonTexts, (std::vector<std::string>{"GearUnavailable", "GearUnavailable"}));
    EXPECT_EQ(GearComponent::EnableStatus(), Status::On);

    buttonTexts.clear();
    // With the airplane override gone, the refusal below can only come from the Killed status.
    UpgradeSources::SetCurrentAirplane(nullptr);
    GearComponent::SetAliveStatus(GearComponent::GearAliveStatus::Killed);
    GearComponent::SetEnableStatus(Status::Off);
    EXPECT_EQ(buttonTexts, std::vector<std::string>{"GearUnavailable"});
    EXPECT_EQ(GearState(gear), "Down");
    EXPECT_TRUE(gear->ResetState());
    EXPECT_EQ(GearComponent::AliveStatus(), GearComponent::GearAliveStatus::Normal);
}

TEST_F(GearComponentTest, TheBrakesButtonTogglesOnlyWithAWorkingCollider) {
    auto* gear = MakeGear();
    int confirmed = 0;
    const std::function<void()> confirm = [&] { ++confirmed; };
    // A button of another name must neither change the brakes nor call the confirmation.
    PartSources::ButtonPressed()("flaps", confirm);
    EXPECT_EQ(confirmed, 0);
    PartSources::ButtonPressed()("breaks", confirm);
    EXPECT_EQ(GearComponent::BreakActivityStatus(), Brakes::Deactive);
    EXPECT_EQ(Material(gear), "GearRolling");
    PartSources::ButtonPressed()("breaks", confirm);
    EXPECT_EQ(Material(gear), "GearBrake");
    EXPECT_EQ(confirmed, 2);
    // With the collider disabled the press is dropped whole: the count stays at 2 and the brakes
    // stay Active, where a toggle would have released them.
    gear->GetComponent<engine::Collider2D>()->set_enabled(false);
    PartSources::ButtonPressed()("breaks", confirm);
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(GearComponent::BreakActivityStatus(), Brakes::Active);
}

TEST_F(GearComponentTest, ALevelBeyondTheTableKeepsTheTemplatesHitPointsAndTheNormalMaterial) {
    upgrade->m_data = std::vector<GearUpgradeData>{};
    auto* gear = MakeGear();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "GearUpgrade.m_data"));
    bool handed = false;
    // With no row for the level the callback is not called at all, rather than called with 0, so
    // the caller keeps the hit points it has.
    gear->RequestHp([&](std::int32_t) { handed = true; });
    EXPECT_FALSE(handed);
    EXPECT_EQ(gear->GearMaterials()[1].name(), "GearRolling");
    GearComponent::SetBreakActivityStatus(Brakes::Active);
    EXPECT_EQ(Material(gear), "GearRolling");
}

TEST_F(GearComponentTest, LessThan20DestroysTheGearOnlyWhenTheRollIsAtMostTheDeathChance) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        // The gear's state is static and would carry over from the first pass, so it is cleared
        // before another gear is made.
        BaseComponent::Clear();
        damageTexts.clear();
        auto* gear = MakeGear();
        engine::Random::InitState(3);
        const float roll = engine::Random::Value();
        // Seeding again with 3 makes the gear's draw repeat the value just read. This holds only
        // while nothing else draws a random number between here and the hit.
        engine::Random::InitState(3);
        // A chance equal to the roll must destroy the gear and one 0.01 below it must not, which
        // pins the comparison as inclusive.
        gear->deathChance = destroyed ? roll : roll - 0.01f;
        Hit(gear, 45);  // 0.1: less_20
        EXPECT_EQ(damageTexts, std::vector<std::string>{destroyed ? "GearLost" : "GearHit"});
        EXPECT_EQ(ArmorOf(gear)->IsDestroyed(), destroyed);
        runtime->Destroy(&gear->gameObject());
        Step();
    }
}

TEST_F(GearComponentTest, TheSceneEndResetsTheGearsStatics) {
    MakeGear();
    // Each status is moved off its default first, so the checks fail if Clear leaves one out. The
    // instance must become null even though the gear object still exists.
    GearComponent::SetEnableStatus(Status::Off);
    GearComponent::SetBreakActivityStatus(Brakes::Deactive);
    GearComponent::SetAliveStatus(GearComponent::GearAliveStatus::Damaged);
    BaseComponent::Clear();
    EXPECT_EQ(GearComponent::Instance(), nullptr);
    EXPECT_EQ(GearComponent::EnableStatus(), Status::On);
    EXPECT_EQ(GearComponent::BreakActivityStatus(), Brakes::Active);
    EXPECT_EQ(GearComponent::AliveStatus(), GearComponent::GearAliveStatus::Normal);
}

}  // namespace
}  // namespace aircraft_test
