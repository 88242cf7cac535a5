// The player's airplane templates in assets/: each one carries the aiming marker its hub shows while the player's
// aim flag is on (the settings panel's toggle), a hidden child ahead of the nose with something to draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "foundation/settings/GameEnums.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Airplane::Params::AirplaneType;

class AirplaneTemplatesTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetFolder::SetRoot((std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets").string());
    }
    void TearDown() override {
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }
};

TEST_F(AirplaneTemplatesTest, EveryAirplaneCarriesAHiddenAimMarkerAheadOfItsNose) {
    for (int t = 0; t <= 7; ++t) {
        const std::string path = "Airplanes/" + Settings::EnumName(static_cast<AirplaneType>(t));
        SCOPED_TRACE(path);
        const auto source = engine::Resources::LoadOrThrow(path);
        engine::GameObject* airplane = engine::Instantiate(*source);
        const auto* hub = airplane->GetComponent<Game::Airplane::Controls::Controllers::MainAirplaneControlHelper>();
        ASSERT_NE(hub, nullptr);
        engine::GameObject* aim = hub->aimObject.Get();
        ASSERT_NE(aim, nullptr) << "no aim marker";
        EXPECT_EQ(aim->transform().parent(), &airplane->transform());
        EXPECT_FALSE(aim->activeSelf()) << "shown only once the hub reads the aim flag";
        EXPECT_NE(aim->GetComponent<engine::SpriteRenderer>(), nullptr);
        EXPECT_GT(aim->transform().localPosition().x, 0.0f) << "ahead of the nose";
        runtime->DestroyImmediate(airplane);
    }
}

}  // namespace
