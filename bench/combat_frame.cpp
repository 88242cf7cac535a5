// Cost of one 0.02-s frame of a fight: the player's airplane firing two gun pairs (two machine guns and two cannons
// from the gun-part templates, at the BF109's level-0 records) at a line of bots, four flak guns keeping shells in
// the air that burst around it, two standing explosion areas around its guns, and five ground guns with pools of
// four tracers (twenty tracers) firing at its parts. The frame includes the physics step, the shot ray casts, the
// hits, sparks and shot sounds (which remove themselves), the shells and their bursts, and the tracer clean-ups.
//
// "GunFrame" is the same world without the flak guns and explosion areas: the guns' own share of the frame.
// Reported: the frame, Box2D's share (the physics step with its callbacks), and the number of live objects before
// and after a minute of fire (it must stay flat).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "aircraft/RegisterComponents.h"
#include "aircraft/armor/ArmorSources.h"
#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/weapons/AntiaircraftGunController.h"
#include "aircraft/weapons/BombDmgController.h"
#include "aircraft/weapons/GunMachineComponent.h"
#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"

namespace {
using namespace engine;
using Game::Airplane::Params::AirplaneTagName;
using Clock = std::chrono::steady_clock;

template <typename T>
void Fields(T& component, const std::string& json) {
    ReadContext context("bench");
    Read(component, Json::parse(json), context);
}

constexpr float kHeight = 44.0f;  // world units: where the flak bursts

struct World {
    Runtime runtime;
    Clock::time_point stepStart;
    Clock::duration physics{};
    int hookKey = 0;
    std::vector<std::function<void()>> presses;
    long objects = 0;

    /// `ordnance`: with the four flak guns and the two explosion areas.
    explicit World(bool ordnance) {
        Log::SetConsoleEnabled(false);
        StaticState::ResetAll();
        Random::InitState(7);
        AssetFolder::SetRoot(std::string(WINGLINE_SOURCE_DIR) + "/assets");
        Game::Fight::Armor::ArmorSources::SetHitSparks([](Common::RuntimeResource& resource) {
            resource.SetUp(Resources::Load("RuntimeResources/BulletHit/BulletHit"));
        });
        using Game::Airplane::Weapons::GunSources;
        GunSources::SetFireSubscribe([this](GunSources::Action press, GunSources::Action, Common::ArrayIndexes&) {
            presses.push_back(std::move(press));
        });
        LoadProgress();

        // Box2D's share: a hook added before the world exists runs before its step, one added after runs after it.
        runtime.AddFixedStepHook(FixedStepPhase::Physics, [this] { stepStart = Clock::now(); }, &hookKey);
        Physics2D::Setup(Physics2DSettings::Load(std::string(WINGLINE_SOURCE_DIR) + "/assets/settings/Physics2D.json"));
        runtime.AddFixedStepHook(FixedStepPhase::Physics, [this] { physics += Clock::now() - stepStart; }, &hookKey);
        Game::Airplane::Weapons::WeaponSources::SetMissiles([](Common::RuntimeResource& resource) {
            resource.SetUp(Resources::Load("RuntimeResources/Missile/" + resource.ObjectName));
        });

        Instantiate(Resources::Load("Airplanes/Upgrades/BF109"));
        GameObject* airplane = runtime.CreateObject("Airplane");
        airplane->set_tag("airplane");
        airplane->transform().set_position({0.0f, kHeight, 0.0f});
        std::vector<Game::Airplane::Weapons::GunMachineComponent*> guns;
        const std::vector<std::pair<const char*, AirplaneTagName>> parts = {
            {"Airplanes/Parts/GunMachine", AirplaneTagName::GunMachine0},
            {"Airplanes/Parts/GunMachine", AirplaneTagName::GunMachine1},
            {"Airplanes/Parts/Canon", AirplaneTagName::Canon0},
            {"Airplanes/Parts/Canon", AirplaneTagName::Canon1}};
        float y = 0.0f;
        for (const auto& [path, tag] : parts) {
            GameObject* part = Instantiate(Resources::Load(path), airplane);
            part->transform().set_position({0.0f, kHeight + y, 0.0f});
            y += 0.2f;
            auto* gun = part->GetComponent<Game::Airplane::Weapons::GunMachineComponent>();
            Fields(*gun, "{\"_component_tag\": \"" + Settings::EnumName(tag) + "\"}");
            // The ground guns never silence them.
            Fields(*part->GetComponent<Game::Fight::Armor::FriendArmorController>(), R"({"_health_points": 2000000000})");
            guns.push_back(gun);
        }
        GameObject* pilot = runtime.CreateObject("Pilot", airplane);
        auto* pilotArmor = pilot->AddComponent<Game::Fight::Armor::FriendArmorController>();
        auto* pilotPart = pilot->AddComponent<Game::Airplane::Components::PilotComponent>();
        // Bots ahead of the airplane, never killed; ground guns below it, aiming at its parts.
        for (int i = 0; i < 4; ++i) {
            GameObject* bot = runtime.CreateObject("Bot" + std::to_string(i));
            bot->set_layer(9);
            bot->transform().set_position({6.0f + 2.0f * static_cast<float>(i), kHeight + 0.3f, 0.0f});
            bot->AddComponent<BoxCollider2D>()->set_size({1.0f, 1.0f});
            Fields(*bot->AddComponent<Game::Fight::Armor::SimpleArmorController>(), R"({"hp": 2000000000, "_deathChance": 1})");
        }
        for (int i = 0; i < 5; ++i) {
            GameObject* gun = Instantiate(Resources::Load("Weapons/Guns/GroundGunTracers"));
            gun->transform().set_position({-2.0f + static_cast<float>(i), kHeight - 4.0f, 0.0f});
        }
        // Four flak guns whose fixed 75-degree, 45-unit shots burst around the airplane, a shell every 0.4 s each.
        for (int i = 0; ordnance && i < 4; ++i) {
            GameObject* gun = Instantiate(Resources::Load("Targets/FlakGun"));
            gun->transform().set_position({-14.6f + 2.0f * static_cast<float>(i), kHeight - 43.5f, 0.0f});
            gun->GetComponent<Game::Airplane::Weapons::AntiaircraftGunController>()->_shootDeltaTime = 0.4f;
        }
        // Two standing explosion areas around the airplane's guns.
        for (int i = 0; ordnance && i < 2; ++i) {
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
        runtime.Frame(0.02f);
        for (auto* gun : guns) gun->Initialize(*gun->GetComponent<Game::Fight::Armor::FriendArmorController>());
        pilotArmor->SetStartHp(1000000);
        pilotPart->Initialize(*pilotArmor);
        Game::Airplane::Weapons::GunMachineComponent::CreatePairs();
        for (auto& press : presses) press();
    }

    void LoadProgress() {
        auto* manager = runtime.CreateObject("Settings")->AddComponent<::Settings::MainSettingsManager>();
        auto asset = std::make_shared<Data::Settings::AirplaneComponentsSettings>();
        for (int type = 0; type <= 7; ++type)
            asset->datas.push_back({static_cast<Game::Airplane::Params::AirplaneType>(type), {}, {}});
        manager->defaultAirplanesSettings =
            AssetRef<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings", asset);
        manager->Initialize();
        auto* launch = runtime.CreateObject("Launch")->AddComponent<Menu::Settings::GameLoadParams>();
        launch->settings.gameMode = Game::Params::GameMode::Free;
        // Infinite ammunition keeps the guns firing for the whole run.
        launch->settings.Modifiers().Initialize();
        launch->settings.Modifiers().SetItem(Game::Params::GameModifierTypes::AmmoInfinity, true);
        Game::Airplane::Upgrades::UpgradeSources::SetCurrentAirplane(
            [] { return Game::Airplane::Params::AirplaneType::BF109; });
    }

    /// Damage the bots have taken so far.
    long BotDamage() const {
        long damage = 0;
        for (auto* armor : runtime.FindObjectsOfType<Game::Fight::Armor::SimpleArmorController>())
            damage += 2000000000L - armor->Hp();
        return damage;
    }
    /// Hit points the airplane's armors hold (the ground guns' tracers and the flak bursts take them).
    long AirplaneHp() const {
        long hp = 0;
        for (auto* armor : runtime.FindObjectsOfType<Game::Fight::Armor::FriendArmorController>()) hp += armor->Hp();
        return hp;
    }
    ~World() {
        runtime.RemoveHooks(&hookKey);
        AssetFolder::ResetRoot();
    }
    long LiveObjects() const {
        long count = 0;
        runtime.ForEachObject([&](GameObject&) { ++count; });
        return count;
    }
};

void Fight(benchmark::State& state, bool ordnance) {
    World world(ordnance);
    for (int i = 0; i < 100; ++i) world.runtime.Frame(0.02f);  // firing, shells in the air, sounds in steady state
    const long before = world.LiveObjects();
    const long hp = world.AirplaneHp();
    const long damage = world.BotDamage();
    for (int i = 0; i < 3000; ++i) world.runtime.Frame(0.02f);  // a minute of fire
    const long after = world.LiveObjects();
    state.counters["airplane_damage_in_minute"] = static_cast<double>(hp - world.AirplaneHp());
    state.counters["bot_damage_in_minute"] = static_cast<double>(world.BotDamage() - damage);

    world.physics = {};
    Clock::duration total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        world.runtime.Frame(0.02f);
        total += Clock::now() - start;
    }
    state.counters["box2d_share"] =
        total.count() > 0 ? static_cast<double>(world.physics.count()) / static_cast<double>(total.count()) : 0.0;
    state.counters["objects_before"] = static_cast<double>(before);
    state.counters["objects_after_minute"] = static_cast<double>(after);
}

void CombatFrame(benchmark::State& state) { Fight(state, true); }
void GunFrame(benchmark::State& state) { Fight(state, false); }

}  // namespace

BENCHMARK(CombatFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(GunFrame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    aircraft::RegisterComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
