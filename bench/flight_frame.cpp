// Frame cost of flying: the development range with one fighter (BF109) in flight from height 100, every part,
// armor, surface, timer and the flight controls live. "finger:0": the stick let go (it steers on to its last
// direction, about level), the airplane's own frame; "finger:1": a finger holds the stick and moves it every frame,
// which adds the UI event system's hit test of that touch. Reported per 0.02-s frame: the whole frame, the physics step
// inside it
// ("physics_us") and Box2D's own b2World::Step ("box2d_us"). Target: at most 30 us per frame (finger:0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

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

void FlightFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    // Google Benchmark runs this more than once: each run starts from a clean game state.
    StaticState::ResetAll();
    app::RegisterComponents();
    const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
    AssetFolder::SetRoot(assets.string());
    const auto data = std::filesystem::temp_directory_path() / "wingline-bench-flight";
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
        // Without a finger the stick keeps steering to its last direction (level); with one the frame also pays for
        // the UI's hit test of the held touch.
        const bool fingerHeld = state.range(0) != 0;
        if (!fingerHeld) {
            Stick(5.0f);  // about the trim of level flight at this speed
            runtime.Frame(0.02f);
            touch([] { Input::TouchUp(0); });
        }
        auto& physics = PhysicsWorld2D::Current();
        physics.set_measureStepTime(true);
        double physicsMicros = 0.0, box2dMicros = 0.0;
        float integral = 0.0f;
        for (auto _ : state) {
            if (!fingerHeld) {
                runtime.Frame(0.02f);
                physicsMicros += physics.lastStepStats().totalMicros;
                box2dMicros += physics.lastStepStats().box2dMicros;
                continue;
            }
            // Height hold on the flight path: the same kind of small stick moves a player makes.
            const glm::vec2 v = Body().velocity();
            const float speed = std::max(1.0f, std::hypot(v.x, v.y));
            const float climb = std::clamp(0.25f * (100.0f - Body().position().y), -0.3f * speed, 0.3f * speed);
            const float wanted = std::asin(climb / speed) * 57.29578f;
            const float error = wanted - std::atan2(v.y, v.x) * 57.29578f;
            integral = std::clamp(integral + 0.6f * error * 0.02f, -20.0f, 20.0f);
            Stick(std::clamp(wanted + 0.8f * error + integral, -60.0f, 60.0f));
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

// Fuel lasts a few minutes of full throttle: the measured frames stay within one tank.
BENCHMARK(FlightFrame)
    ->ArgName("finger")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
