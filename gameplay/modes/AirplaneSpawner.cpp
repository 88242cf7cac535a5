/*
 * Runs a timed creation loop whose creation step a derived class can replace. Initialize starts
 * the coroutine, and each pass creates, reads the wait for the current index and advances it.
 * DisableSpawn is read only at the top of a pass, so a wait in progress runs out first, while Stop
 * cancels the coroutine itself. SpawnAirplane turns the template into a flying airplane and
 * arranges its removal.
 */
#include "gameplay/modes/AirplaneSpawner.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "gameplay/modes/AirDefenceSceneController.h"

namespace Game::Modes {

namespace {
using Airplane::Controls::Controllers::SimpleAirplaneController;
using Airplane::Controls::Controllers::SimpleAirplaneTypes;
}  // namespace

void AirplaneSpawner::Initialize() {
    // Checked before anything changes, so a refusal leaves the index and a running routine as they
    // were.
    if (timeSpawnCurve.length() == 0) throw std::runtime_error(Path() + ": the spawn time curve has no keys");
    SetSubscriptions();
    _spawnedIndex = 0;
    Stop();
    routine_ = StartCoroutine(SpawnRoutine());
}

void AirplaneSpawner::SetSubscriptions() {
    auto* scene = AirDefenceSceneController::Instance();
    if (!scene) return;
    const engine::Ref<AirplaneSpawner> self(this);
    scene->onGameOver.Connect([self] {
        if (auto* spawner = self.Get()) spawner->DisableSpawn = true;
    });
}

void AirplaneSpawner::InstantiateAirplane() { SpawnAirplane(loadAirplane.TransformInfo.position); }

void AirplaneSpawner::Stop() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

// Only the handle is cleared: the routine ends with the disabled spawner, and IsSpawning must not
// go on reporting it.
void AirplaneSpawner::OnDisable() { routine_ = {}; }

engine::Routine AirplaneSpawner::SpawnRoutine() {
    while (!DisableSpawn) {
        InstantiateAirplane();
        const float wait = timeSpawnCurve.Evaluate(static_cast<float>(_spawnedIndex));
        ++_spawnedIndex;
        co_await engine::WaitForSeconds(wait);
    }
    // Reached only through DisableSpawn; drops the handle of the finished routine.
    routine_ = {};
}

engine::GameObject* AirplaneSpawner::SpawnAirplane(glm::vec3 position) {
    const auto& path = loadAirplane._Object().path();
    if (path.empty()) {
        engine::Log::Error(Path() + ": no airplane template to spawn");
        return nullptr;
    }
    auto prefab = engine::Resources::Load(path);
    if (!prefab) return nullptr;  // the load logs a missing template
    engine::GameObject* airplane = engine::Instantiate(prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    airplane->SetActive(true);
    auto* controller = airplane->GetComponentInChildren<SimpleAirplaneController>(true);
    // A template without the controller would leave an object that nobody flies, so the new
    // instance is destroyed again.
    if (!controller) {
        engine::Log::Error(Path() + ": " + path + " has no computer-flown airplane controller");
        engine::Runtime::Current().Destroy(airplane);
        return nullptr;
    }
    // Only x is passed on; the height of -1 lets the airplane choose its own. A position of (120,
    // 100) arrives as (120, -1).
    controller->Initialize({SimpleAirplaneTypes::Friend, {position.x, -1.0f}});
    RemoveWhenArmorDestroyed(*airplane);
    return airplane;
}

void AirplaneSpawner::RemoveWhenArmorDestroyed(engine::GameObject& airplane) {
    auto* armor = airplane.GetComponentInChildren<Fight::Armor::ISimpleArmor>(true);
    if (!armor) return;
    // The airplane can be removed by other means before its armor or its delay runs out, so the
    // handler keeps a Ref and checks it.
    const engine::Ref<engine::GameObject> target(&airplane);
    armor->onDestroy.Connect([target] {
        if (auto* live = target.Get()) engine::Runtime::Current().Destroy(live, kRemoveDelay);
    });
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::AirplaneSpawner, engine::Behaviour, loadAirplane, timeSpawnCurve, DisableSpawn,
                 _spawnedIndex)
