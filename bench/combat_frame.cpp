// Frame cost of a fight's ordnance: the player's airplane flying past four flak guns that keep shells in the air
// (each shell bursting into an explosion area), and two standing explosion areas around a part of the airplane.
// Reported: the frame, Box2D's share (the physics step with its callbacks), and the number of live objects after
// a minute of fire against the start (it must stay flat: shells, bursts, sounds and areas remove themselves).
// The gun pairs and tracers of the airplane's own guns are not part of this frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "aircraft/RegisterComponents.h"
#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/weapons/AntiaircraftGunController.h"
#include "aircraft/weapons/BombDmgController.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;

std::size_t LiveObjects(const Runtime& runtime) { return runtime.FindObjectsOfType<Transform>(true).size(); }

void CombatFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    aircraft::RegisterComponents();
    AssetFolder::SetRoot(std::string(WINGLINE_SOURCE_DIR) + "/assets");
    Runtime runtime;

    // Box2D's share: a hook added before the world exists runs before its step, one added after runs after it.
    Clock::time_point stepStart;
    Clock::duration physics{};
    int hookKey = 0;
    runtime.AddFixedStepHook(FixedStepPhase::Physics, [&] { stepStart = Clock::now(); }, &hookKey);
    Physics2D::Setup(Physics2DSettings::Load(std::string(WINGLINE_SOURCE_DIR) + "/assets/settings/Physics2D.json"));
    runtime.AddFixedStepHook(FixedStepPhase::Physics, [&] { physics += Clock::now() - stepStart; }, &hookKey);

    Game::Airplane::Weapons::WeaponSources::SetMissiles([](Common::RuntimeResource& resource) {
        resource.SetUp(Resources::Load("RuntimeResources/Missile/" + resource.ObjectName));
    });
    GameObject* airplane = runtime.CreateObject("Airplane");
    airplane->set_tag("airplane");
    airplane->transform().set_position({-200.0f, 40.0f, 0.0f});
    auto* body = airplane->AddComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);
    body->set_velocity({6.0f, 0.0f});
    GameObject* wing = runtime.CreateObject("Wing", airplane);
    wing->set_layer(10);
    wing->AddComponent<BoxCollider2D>()->set_size({4.0f, 1.0f});
    wing->AddComponent<Game::Fight::Armor::FriendArmorController>()->SetStartHp(1'000'000'000);

    for (int i = 0; i < 4; ++i) {
        GameObject* gun = Instantiate(Resources::Load("Targets/FlakGun"));
        gun->transform().set_position({-60.0f + 40.0f * static_cast<float>(i), 0.0f, 0.0f});
        gun->GetComponent<Game::Airplane::Weapons::AntiaircraftGunController>()->_shootDeltaTime = 0.4f;
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* area = runtime.CreateObject("StandingArea", airplane);
        area->SetActive(false);
        area->AddComponent<Rigidbody2D>()->set_gravityScale(0.0f);
        auto* circle = area->AddComponent<CircleCollider2D>();
        circle->set_isTrigger(true);
        circle->set_radius(3.0f);
        auto* damage = area->AddComponent<Game::Airplane::Weapons::BombDmgController>();
        damage->m_maxDMG = 5;
        damage->lifetime = 1e6f;
        area->SetActive(true);
    }

    for (int i = 0; i < 100; ++i) runtime.Frame(0.02f);  // fire has started, shells are in the air
    const std::size_t before = LiveObjects(runtime);
    for (int i = 0; i < 3000; ++i) {  // a minute of fire
        if (i % 500 == 0) airplane->transform().set_position({-200.0f, 40.0f, 0.0f});
        runtime.Frame(0.02f);
    }
    const std::size_t after = LiveObjects(runtime);

    physics = {};
    Clock::duration total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        runtime.Frame(0.02f);
        total += Clock::now() - start;
    }
    state.counters["box2d_share"] =
        total.count() > 0 ? static_cast<double>(physics.count()) / static_cast<double>(total.count()) : 0.0;
    state.counters["objects_start"] = static_cast<double>(before);
    state.counters["objects_after_minute"] = static_cast<double>(after);
    runtime.RemoveHooks(&hookKey);
    AssetFolder::ResetRoot();
}

BENCHMARK(CombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
