/*
 * Follows a burst's camera shake from the strength formula to the shaker that plays it. The static
 * Magnitude is checked with plain numbers first, then a shell near a flying airplane is triggered
 * and the shaker's list of running shakes is inspected. The last test repeats this with the game
 * scene and its flak shell prefab, so that the values stored in those assets are covered too.
 */
#include "gameplay/effects/ShakeCamera.h"

#include <gtest/gtest.h>

#include <optional>

#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/Transform.h"
#include "gameplay/camera/FixedCameraShaker.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using namespace flight_test;
using Game::Camera::FixedCameraShaker;
using Game::Effects::ShakeCamera;

// An empty magnitude means that no shake is started at all, which differs from a shake of strength
// 0.
struct MagnitudeCase {
    float k;
    float distance;
    std::optional<float> magnitude;
};

class BurstMagnitude : public ::testing::TestWithParam<MagnitudeCase> {};

TEST_P(BurstMagnitude, GrowsAsTheBurstComesCloserUpToSix) {
    const MagnitudeCase& c = GetParam();
    const auto magnitude = ShakeCamera::Magnitude(c.k, c.distance, 20.0f);
    ASSERT_EQ(magnitude.has_value(), c.magnitude.has_value()) << c.k << " at " << c.distance;
    if (magnitude) {
        EXPECT_FLOAT_EQ(*magnitude, *c.magnitude);
    }
}

// Strength is k divided by distance, held between 0 and 6, and exists only below the limit of 20.
// So 30 at 10 gives 3, 30 at 5 gives exactly 6, and 30 at 1 would give 30 but is cut to 6. A
// negative k, -5 at 2, is raised from -2.5 to 0. At distance 0 a positive k gives the full 6,
// while k 0 gives no value.
INSTANTIATE_TEST_SUITE_P(Cases, BurstMagnitude,
                         ::testing::Values(MagnitudeCase{30.0f, 20.0f, std::nullopt},
                                           MagnitudeCase{30.0f, 25.0f, std::nullopt},
                                           MagnitudeCase{30.0f, 19.9f, 30.0f / 19.9f},
                                           MagnitudeCase{30.0f, 10.0f, 3.0f}, MagnitudeCase{30.0f, 5.0f, 6.0f},
                                           MagnitudeCase{30.0f, 1.0f, 6.0f}, MagnitudeCase{30.0f, 0.0f, 6.0f},
                                           MagnitudeCase{0.0f, 0.0f, std::nullopt},
                                           MagnitudeCase{0.0f, 3.0f, 0.0f}, MagnitudeCase{-5.0f, 2.0f, 0.0f}));

class ShakeCameraTest : public FlightFixture {
public:
    void SetUp() override {
        FlightFixture::SetUp();
        LoadRange(AirplaneType::BF109);
        // A fatal failure inside LoadRange returns only from LoadRange, so without this check the
        // setup would carry on with a range that failed to load.
        if (HasFatalFailure()) return;
        shaker = Make("CameraShaker")->AddComponent<FixedCameraShaker>();
        shell = Make("Shell");
        burst = shell->AddComponent<ShakeCamera>();
        burst->Distance = 20.0f;
        burst->K = 30.0f;
        burst->CameraShaker = engine::Ref<engine::GameObject>(&shaker->gameObject());
    }
    // The offset is taken from the pilot's current position, so its length is the distance to the
    // burst as long as no frame runs in between.
    void PlaceShell(glm::vec2 offset) {
        const glm::vec2 at = pilot->Position() + offset;
        shell->transform().set_position({at.x, at.y, 0.0f});
    }

    FixedCameraShaker* shaker = nullptr;
    engine::GameObject* shell = nullptr;
    ShakeCamera* burst = nullptr;
};

TEST_F(ShakeCameraTest, ABurstNearThePlayerShakesTheFlightCameraOnce) {
    PlaceShell({0.0f, 10.0f});
    // Enters through the weapon code with only the shell object, so the ShakeCamera component has
    // to be found on it. K 30 at 10 units gives the 3 expected below.
    Game::Airplane::Weapons::WeaponSources::ShakeCamera(*shell);
    const auto shakes = shaker->ShakeInstances();
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shakes.front().Magnitude, 3.0f);
    EXPECT_FLOAT_EQ(shakes.front().Roughness, 0.1f);
    EXPECT_TRUE(shakes.front().IsFadingIn());
    // Fade-in 0.2 s, fade-out 2 s, then gone.
    Advance(0.3f);
    // At 0.3 s the 0.2 s fade-in is over; after another 2.2 s the total of 2.5 s is past the 2.2 s
    // that both fades take.
    EXPECT_TRUE(shaker->ShakeInstances().front().IsFadingOut());
    Advance(2.2f);
    EXPECT_TRUE(shaker->ShakeInstances().empty());
}

TEST_F(ShakeCameraTest, AFarBurstOrOneWithoutShakerShakesNothing) {
    // The limit is exclusive: 20 units away with Distance 20 is already too far.
    PlaceShell({20.0f, 0.0f});
    burst->Shake();
    EXPECT_TRUE(shaker->ShakeInstances().empty()) << "exactly at the distance";

    // At 2 units the burst would shake at full strength, so only the cleared shaker reference can
    // explain the empty list.
    PlaceShell({0.0f, 2.0f});
    burst->CameraShaker = {};
    burst->Shake();
    EXPECT_TRUE(shaker->ShakeInstances().empty());
}

}  // namespace

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

// Uses the scenario fixture, because here the shaker, the airplane and the shell all come from
// loaded assets instead of being built by hand.
class GameSceneShakeTest : public scenario_test::ScenarioFixture {};

TEST_F(GameSceneShakeTest, TheScenesFlakShellShakesTheFlightCameraNearThePlayer) {
    using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
    const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
    engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    auto* holder = Make("LaunchFromMenu");
    params = holder->AddComponent<Menu::Settings::GameLoadParams>();
    // The launch parameters have to survive the scene change, since the game scene is loaded after
    // they are set.
    runtime->DontDestroyOnLoad(*holder);
    Launch(scenario_test::GameMode::Company, scenario_test::CompanyMode::Base, 1);
    Menu::Settings::GameLoadParams::Settings().airplane = ::Game::Airplane::Params::AirplaneType::BF109;
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;
    // The airplane may appear some frames after the scene has loaded, so up to 60 steps are
    // allowed before the test gives up.
    for (int i = 0; i < 60 && !MainAirplaneControlHelper::IsLoaded(); ++i) Step();
    ASSERT_TRUE(MainAirplaneControlHelper::IsLoaded());

    auto* shaker = dynamic_cast<FixedCameraShaker*>(Game::Camera::BaseCameraShake::GetInstance("CameraShaker"));
    ASSERT_NE(shaker, nullptr);
    const glm::vec3 airplane = MainAirplaneControlHelper::Instance()->Transform().position();
    // Placed 10 units straight above the airplane with no rotation, as the quaternion lists w
    // first.
    auto* shell = engine::Instantiate(engine::Resources::Load("RuntimeResources/CameraShakingMissile/FlakShell"),
                                      airplane + glm::vec3(0.0f, 10.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(shell, nullptr);
    shell->SetActive(true);  // as its gun fires it
    Game::Airplane::Weapons::WeaponSources::ShakeCamera(*shell);
    ASSERT_EQ(shaker->ShakeInstances().size(), 1u);
    EXPECT_FLOAT_EQ(shaker->ShakeInstances().front().Magnitude, 3.0f) << "K 30 at 10 units";
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

}  // namespace
