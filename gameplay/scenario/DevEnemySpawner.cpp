/*
 * Drives enemy waves from one coroutine: Start launches Run, which calls SpawnWave, polls once per
 * frame through ReportRemoved until the list of sent enemies is empty, waits and repeats. Spawn
 * adds to that list and ReportRemoved prunes it, so a wave ends when its objects are gone from the
 * scene, not when they are shot down. The kill and warning callbacks can run long after Spawn
 * returns, so they hold Refs and test them before use.
 */
#include "gameplay/scenario/DevEnemySpawner.h"

#include <algorithm>
#include <cstdio>

#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/controllers/EnemyAirplaneController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace Game::Scenario {

namespace {
using Airplane::Controls::Controllers::EnemyAirplaneController;
using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Airplane::Controls::Controllers::SimpleAirplaneTypes;

// Formats x and y with one decimal, such as "(412.5, -1.0)"; snprintf cuts off a text longer than
// the buffer instead of overrunning it.
std::string At(glm::vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}
}  // namespace

// Tests each Ref instead of returning the list's size, because entries of destroyed enemies stay
// listed until the next ReportRemoved.
std::int32_t DevEnemySpawner::Alive() const {
    return static_cast<std::int32_t>(
        std::count_if(alive_.begin(), alive_.end(), [](const Sent& enemy) { return enemy.bot.Get() != nullptr; }));
}

void DevEnemySpawner::Start() {
    if (enemies.empty()) {
        engine::Log::Error("[Encounter]: " + Path() + " has no enemy templates");
        return;
    }
    StartCoroutine(Run());
}

engine::Routine DevEnemySpawner::Run() {
    co_await MainAirplaneControlHelper::LoadAwait();
    // Zero or a negative count never ends the loop. SpawnWave raises wavesSent_ only when it finds
    // a player, so an attempt without one is repeated after the delay and uses up no wave.
    while (waves <= 0 || wavesSent_ < waves) {
        SpawnWave();
        // The wait comes before the test, so at least one frame passes even when a wave put
        // nothing in the list.
        do {
            co_await engine::NextFrame();
            ReportRemoved();
        } while (!alive_.empty());
        co_await engine::WaitForSeconds(waveDelay);
    }
}

void DevEnemySpawner::ReportRemoved() {
    // The log line uses the stored name, since the object can no longer be asked for it.
    std::erase_if(alive_, [](const Sent& enemy) {
        if (enemy.bot.Get()) return false;
        engine::Log::Info("[Encounter]: " + enemy.name + " removed");
        return true;
    });
}

void DevEnemySpawner::SpawnWave() {
    auto* player = MainAirplaneControlHelper::Instance();
    if (!player) return;
    ++wavesSent_;
    const float start = player->transform().position().x + aheadDistance;
    // spawned_ carries on across waves, so the template rotation does too: with 3 templates and 4
    // enemies sent, the next is index 1. With the player at x 100, ahead 400 and spacing 150, a
    // wave of three appears at 500, 650 and 800.
    for (std::int32_t i = 0; i < waveSize; ++i)
        Spawn(enemies[static_cast<std::size_t>(spawned_) % enemies.size()], start + spacing * static_cast<float>(i));
}

void DevEnemySpawner::Spawn(const engine::TemplateRef& enemy, float x) {
    auto prefab = engine::Resources::Load(enemy.path());
    if (!prefab) return;  // the load logs a missing template
    engine::GameObject* bot = engine::Instantiate(prefab);
    auto* controller = bot->GetComponent<EnemyAirplaneController>();
    if (!controller) {
        engine::Log::Error("[Encounter]: " + enemy.path() + " is not an enemy airplane");
        // Removes the unusable instance from the scene; it was not yet counted or listed, so the
        // wave does not wait for it.
        engine::Runtime::Current().Destroy(bot);
        return;
    }
    ++spawned_;
    // The running number keeps enemies of the same template apart in the log.
    const std::string name = bot->name() + " " + std::to_string(spawned_);
    bot->set_name(name);
    alive_.push_back({engine::Ref<engine::GameObject>(bot), name});
    // If the spawner is gone when the enemy is killed, the kill is still logged but not counted.
    engine::Ref<DevEnemySpawner> self(this);
    if (auto* armor = bot->GetComponentInChildren<Fight::Armor::SimpleArmorController>(true)) {
        armor->onKilled.Connect([self, name] {
            if (auto* spawner = self.Get()) ++spawner->shotDown_;
            engine::Log::Info("[Encounter]: " + name + " shot down");
        });
    }
    engine::Ref<engine::GameObject> botRef(bot);
    controller->Initialize({SimpleAirplaneTypes::Enemy, {x, -1.0f}}, destroyDeltaX, signalDeltaX, [botRef, name] {
        if (auto* live = botRef.Get()) engine::Log::Info("[Encounter]: " + name + " ahead at " + At(live->transform().position()));
    });
    char at[32];
    std::snprintf(at, sizeof at, "%.1f", x);
    engine::Log::Info("[Encounter]: " + name + " sent at x " + at);
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::DevEnemySpawner, engine::Behaviour, enemies, waveSize, aheadDistance, spacing,
                 destroyDeltaX, signalDeltaX, waveDelay, waves)
