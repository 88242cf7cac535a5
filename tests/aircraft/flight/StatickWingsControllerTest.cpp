/*
 * Checks what scales, weakens or moves a fixed wing. The surfaces are given only their data and a
 * WingController; the StatickWingsController that the tests read appears on them during the
 * following steps. Launch settings are shared static state, so a test that needs them writes them
 * before it builds its surfaces.
 */
#include "aircraft/flight/StatickWingsController.h"

#include <gtest/gtest.h>

#include "aircraft/components/WingComponent.h"
#include "aircraft/flight/AdvancedWingsController.h"
#include "aircraft/flight/WingController.h"
#include "aircraft/flight/WingData.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/ModeInfos.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {

using namespace Game::Airplane::Flight;
using ::Game::Params::GameMode;
using ::Game::Params::GameModifierTypes;

class StatickWings : public aircraft_test::AirplaneFixture {
public:
    /// A surface on `owner` (a static body, so the test alone moves it) at local (0.5, 0.2).
    engine::GameObject* Surface(engine::GameObject* owner, bool rotatable) {
        // A second surface on the same owner reuses the body that the first one added.
        if (!owner->GetComponent<engine::Rigidbody2D>())
            owner->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Static);
        auto* surface = Make(rotatable ? "Elevator" : "Wing", owner);
        surface->transform().set_localPosition({0.5f, 0.2f, 0.0f});
        auto* data = surface->AddComponent<WingData>();
        data->b_rotatable = rotatable;
        data->spaces.push_back({});
        surface->AddComponent<WingController>();
        return surface;
    }
    /// The loaded progress and a launch of `mode` with all modifiers off.
    Menu::Settings::GameSettings& Launch(GameMode mode) {
        // The progress is loaded before the settings are touched, and the modifiers are
        // initialized last, so a test switches on just the one it needs.
        LoadProgress();
        auto& settings = Menu::Settings::GameLoadParams::Settings();
        settings.SetGameMode(mode);
        settings.Modifiers().Initialize();
        return settings;
    }
};

TEST_F(StatickWings, ThePlayersWingIsScaledByItsWingPartsAndABotsByNothing) {
    auto* players = Surface(airplane, false);
    auto* bot = Make("Bot");
    bot->AddComponent<aircraft_test::BotHub>();
    auto* bots = Surface(bot, false);
    // The part hangs on the player's airplane, not on the surface. The bot has no such part, so
    // its factor stays at the neutral 1.
    Make("WingPart", airplane)->AddComponent<Game::Airplane::Components::WingComponent>()->SetValue(0.5f);
    Step(2);

    EXPECT_FLOAT_EQ(players->GetComponent<StatickWingsController>()->ForceAspect().Value(), 0.5f);
    EXPECT_FLOAT_EQ(bots->GetComponent<StatickWingsController>()->ForceAspect().Value(), 1.0f);
}

struct ModifierCase {
    const char* name;
    bool launch;
    bool gravitation;
    bool profileLift;
};

class GravitationModifier : public StatickWings, public ::testing::WithParamInterface<ModifierCase> {};

TEST_P(GravitationModifier, TakesTheProfileLiftAway) {
    const ModifierCase& c = GetParam();
    // The NoLaunch case leaves the settings untouched, which shows that a wing built without a
    // launch keeps its profile lift.
    if (c.launch) Launch(GameMode::Company).Modifiers().SetItem(GameModifierTypes::Gravitation, c.gravitation);
    auto* wing = Surface(airplane, false);
    Step(2);
    // The flag reads the opposite way to the modifier: true means that the profile lift is
    // applied, so switching Gravitation on turns it false.
    EXPECT_EQ(wing->GetComponent<StatickWingsController>()->GravityUse(), c.profileLift);
}

INSTANTIATE_TEST_SUITE_P(Cases, GravitationModifier,
                         ::testing::Values(ModifierCase{"NoLaunch", false, false, true},
                                           ModifierCase{"Off", true, false, true},
                                           ModifierCase{"On", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class ConstructorSetUp : public StatickWings, public ::testing::WithParamInterface<GameMode> {};

TEST_P(ConstructorSetUp, MovesAndTurnsTheWingAndMovesTheRudderOnlyInTheConstructor) {
    using Settings::Game::Models::ConstructorModeInfo;
    // The set-up holds offsets, not places. They add to the local (0.5, 0.2) of a surface: the
    // wing lands at (0.5 + 0.3, 0.2 - 0.1) = (0.8, 0.1) and the rudder at (0.5 - 0.2, 0.2 + 0.05)
    // = (0.3, 0.25).
    ConstructorModeInfo setUp;
    setUp.GetWingData(ConstructorModeInfo::WING).SetUp({0.3f, -0.1f}, 6.0f);
    setUp.GetWingData(ConstructorModeInfo::RUDDER).SetUp({-0.2f, 0.05f}, 8.0f);
    // Both modes get the same stored set-up, so the Company case proves that the mode decides and
    // not the absence of data.
    Launch(GetParam()).SetWingsPairData(setUp);
    auto* wing = Surface(airplane, false);
    auto* rudder = Surface(airplane, true);
    Step(3);

    const bool constructor = GetParam() == GameMode::Constructor;
    EXPECT_NEAR(wing->transform().position().x, constructor ? 0.8f : 0.5f, 1e-4f);
    EXPECT_NEAR(wing->transform().position().y, constructor ? 0.1f : 0.2f, 1e-4f);
    EXPECT_NEAR(wing->transform().localEulerAngles().z, constructor ? 6.0f : 0.0f, 1e-3f);
    // The rudder's angle lasts only until its first control step; its place stays.
    EXPECT_NEAR(rudder->transform().position().x, constructor ? 0.3f : 0.5f, 1e-4f);
    EXPECT_NEAR(rudder->transform().position().y, constructor ? 0.25f : 0.2f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ConstructorSetUp, ::testing::Values(GameMode::Company, GameMode::Constructor),
                         [](const auto& info) { return std::string(Settings::EnumName(info.param)); });

}  // namespace
