/*
 * Creates enemies ahead of the player airplane in a repeating coroutine and relays their warnings
 * to the flight display. Start decides whether the flight has enemies at all; then the player
 * airplane must load, then the enemy template, and only after both does SpawnRoutine begin.
 * _spawnEnabled ends this chain and _spawnPaused merely skips creations, so the two are kept
 * apart. Each enemy calls back into SignalAction, which shows the warning and schedules its end by
 * method name.
 */
#include "gameplay/modes/EnemyPlaneSpawner.h"

#include <utility>

#include "aircraft/controllers/EnemyAirplaneController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "foundation/common/AsyncLoader.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Game::Modes {

namespace {

using Airplane::Controls::Controllers::EnemyAirplaneController;
using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Airplane::Controls::Controllers::SimpleAirplaneTypes;
using ::Game::Params::CompanyMode;
using ::Game::Params::CompanyTutorialType;
using ::Game::Params::GameMode;

// Must match the method registered with WL_METHOD, because Invoke and CancelInvoke find it by this
// name.
constexpr const char* kCancelSignal = "CancelSignal";

std::function<void(bool)>& SignalDisplay() {
    static std::function<void(bool)> display;
    return display;
}

// The callback is static and would outlast the display it draws on, so the static reset empties
// it.
engine::StaticReset reset{[] { SignalDisplay() = nullptr; }};

bool IsTutorialB() {
    const auto& launch = Menu::Settings::GameLoadParams::Settings();
    return launch.GetGameMode() == GameMode::Company &&
           launch.GetStoryMode().GetCompanyMode() == CompanyMode::Tutorial &&
           launch.GetStoryMode().CompanyTutorialType() == CompanyTutorialType::TutorialB;
}

/// A whole number of seconds from `min` to `max`, both included.
float WholeSeconds(std::int32_t min, std::int32_t max) {
    // The integer range leaves out its upper end, hence the + 1: 10 and 20 draw from 10 to 20, and
    // equal bounds give that one value.
    return static_cast<float>(engine::Random::Range(min, max + 1));
}

}  // namespace

void EnemyPlaneSpawner::SetSignalDisplay(std::function<void(bool)> display) { SignalDisplay() = std::move(display); }

void EnemyPlaneSpawner::Start() {
    const bool split = Settings::MainSettingsManager::GameSettings().splitTestInfo.UseEnemyPlanesSplit();
    if (!split || IsTutorialB()) {
        _spawnEnabled = false;
        return;
    }
    _spawnEnabled = true;
    StartCoroutine(WaitForAirplane());
}

engine::Routine EnemyPlaneSpawner::WaitForAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    if (auto* hub = MainAirplaneControlHelper::Instance()) {
        const engine::Ref<EnemyPlaneSpawner> self(this);
        // The connection's id is kept so that OnDisable can remove exactly this handler from the
        // airplane's signal.
        pauseHandler_ = hub->onAirplanePaused.Connect([self](bool paused) {
            if (auto* spawner = self.Get()) spawner->_spawnPaused = paused;
        });
    }
    const engine::Ref<EnemyPlaneSpawner> self(this);
    Common::AsyncLoader::Load(
        [self](engine::TemplatePtr loaded) {
            auto* spawner = self.Get();
            // The load may finish after the spawner is gone or disabled; then, as with a failed
            // load, no routine starts.
            if (!spawner || !loaded || !spawner->_spawnEnabled) return;
            spawner->_enemyCachedAirplane = std::move(loaded);
            spawner->StartCoroutine(spawner->SpawnRoutine());
        },
        loadAirplaneResource, engine::Ref<engine::Object>(this));
}

engine::Routine EnemyPlaneSpawner::SpawnRoutine() {
    co_await engine::WaitForSeconds(WholeSeconds(minStartDelay, maxStartDelay));
    _spawnedCount = 0;
    // -1 removes the limit, while a maxCount of 0 ends the loop before the first enemy.
    while (_spawnEnabled && (maxCount == -1 || _spawnedCount < maxCount)) {
        // Only a created enemy counts toward maxCount. A pause or a failed creation still costs a
        // full interval, as the wait below runs in every pass.
        if (!_spawnPaused && Spawn()) ++_spawnedCount;
        co_await engine::WaitForSeconds(WholeSeconds(minRepeatDelay, maxRepeatDelay));
    }
}

bool EnemyPlaneSpawner::Spawn() {
    auto* hub = MainAirplaneControlHelper::Instance();
    if (!hub || !_enemyCachedAirplane) return false;
    const glm::vec3 player = hub->Transform().position();
    // With the default distances a player at (1000, 50) gets the enemy at (1400, 150).
    const glm::vec3 at{player.x + spawnDeltaX, player.y + engine::Random::Range(spawnMinDeltaY, spawnMaxDeltaY), 0.0f};
    engine::GameObject* enemy = engine::Instantiate(_enemyCachedAirplane, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* controller = enemy->GetComponentInChildren<EnemyAirplaneController>(true);
    if (!controller) {
        engine::Log::Error("Enemy spawner " + Path() + ": " + loadAirplaneResource.FullName() +
                           " has no enemy airplane controller");
        engine::Runtime::Current().Destroy(enemy);
        return false;
    }
    const engine::Ref<EnemyPlaneSpawner> self(this);
    // Initialised before it is switched on, so the enemy has its start point, distances and
    // warning callback when it becomes active. The callback holds a Ref because the enemy may
    // outlive this spawner.
    controller->Initialize({SimpleAirplaneTypes::Enemy, {at.x, at.y}}, destroyDeltaX, signalDeltaX, [self] {
        if (auto* spawner = self.Get()) spawner->SignalAction();
    });
    enemy->SetActive(true);
    return true;
}

void EnemyPlaneSpawner::SignalAction() {
    // Drops the pending hide of an earlier warning. With a duration of 3, warnings at 0 and 2
    // seconds hide at 5; without this line the first timer would hide the second warning at 3.
    CancelInvoke(kCancelSignal);
    ShowSignal(true);
    Invoke(kCancelSignal, signalDuration);
}

void EnemyPlaneSpawner::CancelSignal() { ShowSignal(false); }

void EnemyPlaneSpawner::ShowSignal(bool shown) {
    // Kept even when no display is set, so EnemySignalShown stays correct.
    _signalShown = shown;
    if (const auto& display = SignalDisplay()) display(shown);
}

void EnemyPlaneSpawner::OnDisable() {
    _spawnPaused = true;
    // Ends the loop's condition and also stops a template load still under way from starting the
    // routine.
    _spawnEnabled = false;
    // An id of 0 means the handler was never connected, as when the spawner is disabled before the
    // airplane loads. The airplane itself may already be gone, so it is looked up again.
    if (pauseHandler_ != 0) {
        if (auto* hub = MainAirplaneControlHelper::Instance()) hub->onAirplanePaused.Disconnect(pauseHandler_);
        pauseHandler_ = 0;
    }
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::EnemyPlaneSpawner, engine::Behaviour, minStartDelay, maxStartDelay, minRepeatDelay,
                 maxRepeatDelay, maxCount, spawnDeltaX, spawnMinDeltaY, spawnMaxDeltaY, destroyDeltaX, signalDeltaX,
                 signalDuration, loadAirplaneResource)
