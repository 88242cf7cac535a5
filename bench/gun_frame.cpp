// Cost of one 0.02-s frame of gunfire: the player's airplane firing two gun pairs (two machine guns and two cannons
// from the gun-part templates, at the BF109's level-0 records) at a line of bots, and five ground guns with pools of four
// tracers (twenty tracers) firing at the airplane's parts. The frame includes the physics step, the shot ray casts,
// the hits, sparks and shot sounds (which remove themselves) and the tracer clean-ups.
//
// Reported per frame, beside the number of live objects after a minute of fire ("objects"), which stays flat.
// Target (with the flak and explosion areas of the combat frame): at most 100 us.
#include <benchmark/benchmark.h>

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
#include "aircraft/weapons/GunMachineComponent.h"
#include "aircraft/weapons/GunSources.h"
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

template <typename T>
void Fields(T& component, const std::string& json) {
    ReadContext context("bench");
    Read(component, Json::parse(json), context);
}

struct World {
    Runtime runtime;
    std::vector<std::function<void()>> presses;
    long objects = 0;

    World() {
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

        Instantiate(Resources::Load("Airplanes/Upgrades/BF109"));
        GameObject* airplane = runtime.CreateObject("Airplane");
        std::vector<Game::Airplane::Weapons::GunMachineComponent*> guns;
        const std::vector<std::pair<const char*, AirplaneTagName>> parts = {
            {"Airplanes/Parts/GunMachine", AirplaneTagName::GunMachine0},
            {"Airplanes/Parts/GunMachine", AirplaneTagName::GunMachine1},
            {"Airplanes/Parts/Canon", AirplaneTagName::Canon0},
            {"Airplanes/Parts/Canon", AirplaneTagName::Canon1}};
        float y = 0.0f;
        for (const auto& [path, tag] : parts) {
            GameObject* part = Instantiate(Resources::Load(path), airplane);
            part->transform().set_position({0.0f, y, 0.0f});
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
            bot->transform().set_position({6.0f + 2.0f * static_cast<float>(i), 0.3f, 0.0f});
            bot->AddComponent<BoxCollider2D>()->set_size({1.0f, 1.0f});
            Fields(*bot->AddComponent<Game::Fight::Armor::SimpleArmorController>(), R"({"hp": 2000000000, "_deathChance": 1})");
        }
        for (int i = 0; i < 5; ++i) {
            GameObject* gun = Instantiate(Resources::Load("Weapons/Guns/GroundGunTracers"));
            gun->transform().set_position({-2.0f + static_cast<float>(i), -4.0f, 0.0f});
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
    long LiveObjects() const {
        long count = 0;
        runtime.ForEachObject([&](GameObject&) { ++count; });
        return count;
    }
};

void GunFrame(benchmark::State& state) {
    World world;
    for (int i = 0; i < 50; ++i) world.runtime.Frame(0.02f);  // firing and the sound copies in their steady state
    const long before = world.LiveObjects();
    for (auto _ : state) world.runtime.Frame(0.02f);
    const long damage = world.BotDamage();
    for (int i = 0; i < 3000; ++i) world.runtime.Frame(0.02f);  // a minute of fire
    state.counters["bot_damage_in_minute"] = static_cast<double>(world.BotDamage() - damage);
    state.counters["objects_before"] = static_cast<double>(before);
    state.counters["objects_after_minute"] = static_cast<double>(world.LiveObjects());
}

}  // namespace

BENCHMARK(GunFrame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    aircraft::RegisterComponents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
