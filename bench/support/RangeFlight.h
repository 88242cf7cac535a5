#pragma once
// The start shared by the flight benchmarks: a clean game state, the development range with the BF109, and the
// take-off that brings it into flight at height 100 through the range's controls, as a finger would.
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "aircraft/controllers/MainAirplaneController.h"
#include "app/RegisterComponents.h"
#include "engine/base/StaticState.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/scenario/FlightRange.h"

namespace bench_support {

// Screen points of the range's controls (1920 x 1080, pixels from the bottom left).
inline const glm::vec2 kStick{480.0f, 540.0f};
inline const glm::vec2 kBreaks{1680.0f, 980.0f};
inline const glm::vec2 kThrottleFrom{1600.0f, 330.0f};
inline const glm::vec2 kThrottleFull{1743.0f, 365.0f};

inline std::filesystem::path AssetsPath() { return std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets"; }

/// The player airplane's body; throws when there is no airplane.
inline engine::Rigidbody2D& Body() {
    auto* controller = Game::Airplane::Controls::Controllers::MainAirplaneController::Instance();
    if (!controller) throw std::runtime_error("no airplane");
    return *controller->GetComponent<engine::Rigidbody2D>();
}

/// Moves finger 0, which holds the stick, to `degrees` above the horizon.
inline void Stick(float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    engine::Input::TouchMove(0, kStick + 120.0f * glm::vec2(std::cos(r), std::sin(r)));
}

/// Google Benchmark runs a benchmark more than once: each run starts from a clean game state, with a fresh
/// preferences store in the temporary folder `dataName`, which it returns.
inline std::filesystem::path PrepareGame(const std::string& dataName) {
    engine::Log::SetConsoleEnabled(false);
    engine::StaticState::ResetAll();
    app::RegisterComponents();
    engine::AssetFolder::SetRoot(AssetsPath().string());
    const auto data = std::filesystem::temp_directory_path() / dataName;
    std::filesystem::create_directories(data);
    engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>(data / "preferences.json"));
    return data;
}

inline void FinishGame(const std::filesystem::path& data) {
    engine::PlayerPrefs::Use(nullptr);
    std::filesystem::remove_all(data);
}

/// In `runtime`, with an airplane standing on its runway: releases the brakes, opens the throttle and holds the
/// stick up until height 100. Finger 0 still holds the stick. Empty when the airplane got there, else why not.
inline std::string TakeOffTo100(engine::Runtime& runtime) {
    const auto touch = [&runtime](auto&& event) {
        event();
        runtime.Frame(0.02f);
    };
    using engine::Input;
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
    if (Body().position().y < 100.0f) return "the airplane did not climb to height 100";
    return {};
}

/// In `runtime`: loads the range with the BF109 and takes off to height 100 (`TakeOffTo100`).
inline std::string ClimbTo100(engine::Runtime& runtime) {
    engine::Physics2D::Setup(engine::Physics2DSettings::Load(AssetsPath() / "settings" / "Physics2D.json"));
    Game::Scenario::FlightRange::SetAirplaneOverride(Game::Airplane::Params::AirplaneType::BF109);
    std::string error;
    if (!engine::SceneManager::LoadSceneNow("FlightRange", &error)) return error;
    for (int i = 0; i < 50; ++i) runtime.Frame(0.02f);
    return TakeOffTo100(runtime);
}

/// Lets go of the stick at about the trim of level flight: it steers on to that direction.
inline void LetGoLevel(engine::Runtime& runtime) {
    Stick(5.0f);
    runtime.Frame(0.02f);
    engine::Input::TouchUp(0);
    runtime.Frame(0.02f);
}

}  // namespace bench_support
