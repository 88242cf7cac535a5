/*
 * Spawns targets at a random horizontal offset from the player and gives each an arrow attached to
 * the player's object. `_spawnedCount` rises with each spawned target and falls when its armor
 * raises `onDestroy`, which makes room for the next one. The handlers connected here carry a
 * target's later events back: a kill goes to the mode controller, and destruction frees the place
 * and stops the arrow.
 */
#include "gameplay/modes/AirFightAirplaneSpawner.h"

#include <glm/gtc/quaternion.hpp>

#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "gameplay/display/AirplanePointerController.h"
#include "gameplay/modes/AirFightController.h"

namespace Game::Modes {

namespace {
using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Airplane::Controls::Controllers::SimpleAirplaneControlHelper;
using Display::AirplanePointerController;
}  // namespace

void AirFightAirplaneSpawner::Initialize() {
    // Looked up on the same object; when it is absent, the kill handler finds an empty reference
    // and reports nothing.
    _modeController = engine::Ref<AirFightController>(GetComponent<AirFightController>());
    AirplaneSpawner::Initialize();
}

void AirFightAirplaneSpawner::InstantiateAirplane() {
    // With a maximum of 3, counts 0, 1 and 2 let a target through and 3 does not.
    if (static_cast<float>(_spawnedCount) >= maxAirplaneCount) return;
    auto* player = MainAirplaneControlHelper::Instance();
    if (!player) return;
    const auto* body = player->RigidBody();
    const glm::vec2 playerAt = body ? body->position() : glm::vec2(player->Transform().position());
    // With the player at x = 100 and deltas of 50 and 80, the target appears between 150 and 180.
    // Negative deltas would place it on the other side.
    const float x = playerAt.x + engine::Random::Range(minSpawnDeltaX, maxSpawnDeltaX);

    // The base places the target, sets its course as a friend at (x, -1) and removes the wreck 10 s after its armor
    // is destroyed.
    engine::GameObject* target = SpawnAirplane({x, kSpawnHeight, 0.0f});
    if (!target) return;
    ++_spawnedCount;

    // Declared outside the block because the destroy handler below copies it. It must be filled in
    // before that copy is made, and it stays empty when no arrow could be created.
    engine::Ref<AirplanePointerController> arrowRef;
    if (auto arrowTemplate = engine::Resources::Load(airplanePointerPrefab._Object().path())) {
        engine::GameObject* arrow = engine::Instantiate(arrowTemplate, player->Transform().position(),
                                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &player->gameObject());
        arrow->SetActive(true);
        if (auto* pointer = arrow->GetComponentInChildren<AirplanePointerController>(true)) {
            arrowRef = engine::Ref<AirplanePointerController>(pointer);
            auto* hub = target->GetComponentInChildren<SimpleAirplaneControlHelper>(true);
            if (hub) {
                pointer->Initialize(&hub->transform());
                // A hub that is already wired may have raised its signal before this point, so the
                // arrow starts at once; otherwise it waits for the signal.
                if (hub->IsWired())
                    pointer->StartUpdatePointer();
                else
                    hub->onAirplaneLoaded.Connect([arrowRef] {
                        if (auto* live = arrowRef.Get()) live->StartUpdatePointer();
                    });
            }
        } else {
            engine::Log::Error(Path() + ": " + airplanePointerPrefab._Object().path() + " has no airplane arrow");
        }
    }

    auto* armor = target->GetComponentInChildren<Fight::Armor::SimpleArmorController>(true);
    if (!armor) return;
    const engine::Ref<AirFightAirplaneSpawner> self(this);
    armor->onKilled.Connect([self] {
        if (auto* spawner = self.Get())
            if (auto* mode = spawner->_modeController.Get()) mode->SetKill();
    });
    armor->onDestroy.Connect([self, arrowRef] {
        if (auto* spawner = self.Get()) --spawner->_spawnedCount;
        if (auto* arrow = arrowRef.Get()) arrow->StopUpdatePointer();
    });
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::AirFightAirplaneSpawner, Game::Modes::AirplaneSpawner, maxAirplaneCount, minSpawnDeltaX,
                 maxSpawnDeltaX, airplanePointerPrefab)
