#pragma once
// The development range with one airplane type loaded from the game's own assets and a test pilot to fly it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "foundation/settings/GameEnums.h"
#include "gameplay/scenario/FlightRange.h"
#include "tests/gameplay/flight/TestPilot.h"
#include "tests/support/EngineFixture.h"

namespace flight_test {

using Game::Airplane::Params::AirplaneType;

/// The runway's ends (world units), as the range's scene has them.
constexpr float kRunwayStart = -500.0f;
constexpr float kRunwayEnd = 5500.0f;
/// Box2D's speed limit at 0.02-s steps.
constexpr float kSpeedCap = 100.0f;

class FlightFixture : public testing_support::EngineFixture {
public:
    void LoadRange(AirplaneType type) {
        const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        engine::AssetFolder::SetRoot(assets.string());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
        Game::Scenario::FlightRange::SetAirplaneOverride(type);
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("FlightRange", &error)) << error;
        pilot = std::make_unique<TestPilot>(*runtime);
        for (int i = 0; i < 50 && !Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded(); ++i)
            pilot->Frame();
        ASSERT_TRUE(Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded())
            << Settings::EnumName(type) << " never loaded";
        EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
        EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
        // Settle on the wheels.
        for (int i = 0; i < 50; ++i) pilot->Frame();
        restY = pilot->Position().y;
        restPitch = pilot->Pitch();
    }
    void TearDown() override {
        pilot.reset();
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }

    std::unique_ptr<TestPilot> pilot;
    /// The root's height while the airplane stands on its wheels.
    float restY = 0.0f;
    float restPitch = 0.0f;
};

}  // namespace flight_test
