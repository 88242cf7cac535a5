/*
 * Keeps one bomb and one burst object as patterns and puts copies of them into the scene, so the
 * patterns themselves are never dropped or spent. SetUp has to come first for bombs and bursts:
 * until then CreateBomb and Explode return without effect. Rockets need no SetUp, only
 * rocketInstance and a living pilot. The rockets booster reaches the controller through a callback
 * installed in Awake.
 */
#include "aircraft/weapons/BombController.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "aircraft/boosters/BoosterSources.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"

namespace Game::Airplane::Weapons {

namespace {

engine::GameObject* CopySwitchedOn(const engine::GameObject& original) {
    engine::GameObject* copy = engine::Instantiate(original);
    if (copy) copy->SetActive(true);
    return copy;
}

/// Keeps entry `index` and destroys the others; an index outside the list keeps nothing, with an error.
engine::Ref<engine::GameObject> Keep(std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index,
                                     const std::string& owner, const char* what) {
    engine::Ref<engine::GameObject> kept;
    if (index < list.size()) kept = list[index];
    else
        engine::Log::Error(owner + ": no " + what + " for bomb kind " + std::to_string(index) + " (the list holds " +
                           std::to_string(list.size()) + ")");
    // With 6 entries and index 2, entries 0, 1, 3, 4 and 5 are destroyed. An index outside the
    // list matches no entry, so all of them go.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i != index)
            if (engine::GameObject* other = list[i].Get()) engine::Runtime::Current().Destroy(other);
    // The emptied list has nothing left to choose from, so SetUp can pick a kind only once per
    // controller.
    list.clear();
    return kept;
}

}  // namespace

void BombController::Awake() {
    Core::Singleton<BombController>::Awake();
    // An instance that was not registered must not install the callback. The callback asks for
    // Instance() at each call instead of capturing this, so it holds no pointer to a controller
    // that may be gone.
    if (!IsRegisteredInstance()) return;
    Boosters::BoosterSources::SetRockets([] {
        if (BombController* controller = Instance()) controller->LaunchRockets();
    });
}

void BombController::SetUp(std::shared_ptr<Upgrades::BombUpgradeDataClass> upgradeData) {
    if (!upgradeData) return;
    // The kind is read before the move below, which leaves upgradeData empty.
    const auto index = static_cast<std::size_t>(upgradeData->Type);
    _upgradeData = std::move(upgradeData);
    _bombInstance = Keep(bombs, index, Path(), "bomb");
    _explosionInstance = Keep(bombExplosions, index, Path(), "burst");
}

void BombController::CreateBomb() {
    if (WeaponSources::BombsLocked() || !Components::PilotComponent::IsAlive() || !_upgradeData) return;
    bool taken = false;
    // The stock is asked last, after the lock, pilot and set-up checks, so a refused press costs
    // no bomb.
    _upgradeData->Decrease(taken);
    if (!taken) return;
    if (const engine::GameObject* bomb = _bombInstance.Get()) CopySwitchedOn(*bomb);
}

void BombController::LaunchRockets() { StartCoroutine(Salvo()); }

engine::Routine BombController::Salvo() {
    for (int i = 0; i < kSalvoSize; ++i) {
        // Tested before each rocket, so the pilot's death ends the salvo early. A full salvo spans
        // 19 gaps of 0.15 s, about 2.85 s from first to last rocket.
        if (!Components::PilotComponent::IsAlive()) co_return;
        if (const engine::GameObject* rocket = rocketInstance.Get()) CopySwitchedOn(*rocket);
        co_await engine::WaitForSeconds(kSalvoInterval);
    }
}

void BombController::Explode(glm::vec3 position) {
    const engine::GameObject* burst = _explosionInstance.Get();
    if (!burst) return;
    // glm::quat takes w first, so this is the identity rotation: the burst does not take over the
    // bomb's nose-down angle.
    if (engine::GameObject* copy = engine::Instantiate(*burst, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
        copy->SetActive(true);
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::BombController, Core::Singleton<Game::Airplane::Weapons::BombController>,
                 bombs, bombExplosions, nuclearUpgrade, rocketInstance)
