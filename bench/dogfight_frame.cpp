// Frame cost of a dogfight: the development range with the player's fighter (BF109) in level flight at height 100
// and ten computer-flown enemies (five fighters, five bombers) flying around it with their guns looking for targets
// every tick. Reported per 0.02-s frame: the whole frame, the physics step inside it ("physics_us") and Box2D's own
// b2World::Step ("box2d_us"). Target: at most 150 us per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "aircraft/controllers/EnemyAirplaneController.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "app/RegisterComponents.h"
#include "engine/base/StaticState.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/scenario/FlightRange.h"

namespace {
using namespace engine;
using Game::Airplane::Controls::Controllers::MainAirplaneController;

// Screen points of the range's controls (1920 x 1080, pixels from the bottom left).
const glm::vec2 kStick{480.0f, 540.0f};
const glm::vec2 kBreaks{1680.0f, 980.0f};
const glm::vec2 kThrottleFrom{1600.0f, 330.0f}, kThrottleFull{1743.0f, 365.0f};

Rigidbody2D& Body() {
    auto* controller = MainAirplaneController::Instance();
    if (!controller) throw std::runtime_error("no airplane");
    return *controller->GetComponent<Rigidbody2D>();
}

void Stick(float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    Input::TouchMove(0, kStick + 120.0f * glm::vec2(std::cos(r), std::sin(r)));
}

void DogfightFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    // Google Benchmark runs this more than once: each run starts from a clean game state.
    StaticState::ResetAll();
    app::RegisterComponents();
    const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
    AssetFolder::SetRoot(assets.string());
    const auto data = std::filesystem::temp_directory_path() / "wingline-bench-dogfight";
    std::filesystem::create_directories(data);
    PlayerPrefs::Use(std::make_shared<PreferencesStore>(data / "preferences.json"));
    {
        Runtime runtime;
        Physics2D::Setup(Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
        Game::Scenario::FlightRange::SetAirplaneOverride(Game::Airplane::Params::AirplaneType::BF109);
        std::string error;
        if (!SceneManager::LoadSceneNow("FlightRange", &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int i = 0; i < 50; ++i) runtime.Frame(0.02f);
        // Brakes off, full throttle, the stick up until height 100, then a gentle hold.
        const auto touch = [&runtime](auto&& event) {
            event();
            runtime.Frame(0.02f);
        };
        touch([] { Input::TouchDown(2, kBreaks); });
        touch([] { Input::TouchUp(2, kBreaks); });
        touch([] { Input::TouchDown(1, kThrottleFrom); });
        touch([] { Input::TouchMove(1, kThrottleFull); });
        touch([] { Input::TouchUp(1, kThrottleFull); });
        touch([] { Input::TouchDown(0, kStick); });
        for (int i = 0; i < 3000 && Body().position().y < 100.0f; ++i) {
            Stick(12.0f);
            runtime.Frame(0.02f);
        }
        if (Body().position().y < 100.0f) {
            state.SkipWithError("the airplane did not climb to height 100");
            return;
        }
        Stick(5.0f);  // about the trim of level flight at this speed
        runtime.Frame(0.02f);
        touch([] { Input::TouchUp(0); });
        // Ten enemies around the player at its height; none is left behind for the measured frames.
        using namespace Game::Airplane::Controls::Controllers;
        const glm::vec2 at = Body().position();
        for (int i = 0; i < 10; ++i) {
            const char* path = i % 2 == 0 ? "Bots/EnemyFighter" : "Bots/EnemyBomber";
            auto* enemy = Instantiate(Resources::Load(path))->GetComponent<EnemyAirplaneController>();
            enemy->Initialize({SimpleAirplaneTypes::Enemy, {at.x + 40.0f + 60.0f * i, at.y + 10.0f * (i % 3)}}, 1e9f,
                              0.0f, [] {});
        }
        for (int i = 0; i < 10; ++i) runtime.Frame(0.02f);
        auto& physics = PhysicsWorld2D::Current();
        physics.set_measureStepTime(true);
        double physicsMicros = 0.0, box2dMicros = 0.0;
        for (auto _ : state) {
            runtime.Frame(0.02f);
            physicsMicros += physics.lastStepStats().totalMicros;
            box2dMicros += physics.lastStepStats().box2dMicros;
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["physics_us"] = physicsMicros / n;
        state.counters["box2d_us"] = box2dMicros / n;
        state.counters["height"] = Body().position().y;
    }
    PlayerPrefs::Use(nullptr);
    std::filesystem::remove_all(data);
}

BENCHMARK(DogfightFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
