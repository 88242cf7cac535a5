#pragma once
// Shared set-up of the parts and armor tests: a runtime with a temporary asset folder for templates written by the
// test, a stand-in player hub (ready counts, an effects manager that records what it is asked to show, the scene's
// upgrade holders), a stand-in bot hub for surfaces of computer-flown airplanes, and sinks for the scene seams
// (texts, hit spark, kill score).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "aircraft/armor/ArmorSources.h"
#include "aircraft/components/EngineUpgrade.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/GearUpgrade.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/IFxManager.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/support/EngineFixture.h"

namespace aircraft_test {

namespace Controllers = ::Game::Airplane::Controls::Controllers;

/// Records the effects asked for; creates an effect object for each when `createObjects`.
class StubFx : public Controllers::IFxManager {
public:
    std::vector<Controllers::FX_Types> invoked;
    bool createObjects = false;
    std::vector<engine::Ref<engine::GameObject>> created;

    void Invoke(Controllers::FX_Types type, EffectCreated onCreated) override {
        invoked.push_back(type);
        if (!createObjects) return;
        engine::GameObject* effect = engine::Runtime::Current().CreateObject("Effect");
        created.emplace_back(effect);
        if (onCreated) onCreated(*effect);
    }
};

class StubHub : public engine::Behaviour, public Controllers::IPlayerAirplaneHub {
public:
    std::array<int, 3> ready{};
    int otherReports = 0;
    StubFx fx;

    bool IsBot() const override { return false; }
    Controllers::IFxManager* FxManager() override { return &fx; }
    engine::Rigidbody2D* RigidBody() override { return GetComponent<engine::Rigidbody2D>(); }
    void SetReady(std::uint16_t kind) override {
        if (kind < ready.size()) ++ready[kind];
        else ++otherReports;
    }
    Game::Airplane::Upgrades::EngineUpgrade* EngineUpgrade() override {
        return engine::Runtime::Current().FindObjectOfType<Game::Airplane::Upgrades::EngineUpgrade>();
    }
    Game::Airplane::Upgrades::FuelUpgrade* FuelUpgrade() override {
        return engine::Runtime::Current().FindObjectOfType<Game::Airplane::Upgrades::FuelUpgrade>();
    }
    Game::Airplane::Upgrades::PropellerUpgrade* PropellerUpgrade() override {
        return engine::Runtime::Current().FindObjectOfType<Game::Airplane::Upgrades::PropellerUpgrade>();
    }
    Game::Airplane::Upgrades::GearUpgrade* GearUpgrade() override {
        return engine::Runtime::Current().FindObjectOfType<Game::Airplane::Upgrades::GearUpgrade>();
    }
};

/// A computer-flown airplane's hub as its surfaces see it: a bot with a body and nothing to report to.
class BotHub : public engine::Behaviour, public Controllers::IAirplaneControlHelper {
public:
    bool IsBot() const override { return true; }
    engine::Rigidbody2D* RigidBody() override { return GetComponent<engine::Rigidbody2D>(); }
    Controllers::IFxManager* FxManager() override { return nullptr; }
    void SetReady(std::uint16_t) override {}
};

class AirplaneFixture : public testing_support::EngineFixture {
public:
    /// The project's own assets and physics layers in place of the scratch folder, for tests of the shipped
    /// templates.
    static void UseShippedAssets() {
        const std::filesystem::path assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        engine::AssetFolder::SetRoot(assets.string());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    }
    void SetUp() override {
        EngineFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("wingline-aircraft-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "resources");
        engine::AssetFolder::SetRoot(folder.string());

        airplane = Make("Airplane");
        hub = airplane->AddComponent<StubHub>();
        engine::Ref<StubHub> hubRef(hub);
        Controllers::PlayerAirplane::SetHub([hubRef]() -> Controllers::IPlayerAirplaneHub* { return hubRef.Get(); });
        Controllers::PlayerAirplane::SetIsLoaded([this] { return loaded; });

        using Game::Airplane::Components::PartSources;
        PartSources::SetDamageTexts([this](const std::string& id) { damageTexts.push_back(id); });
        PartSources::SetButtonTexts([this](const std::string& id) { buttonTexts.push_back(id); });
        PartSources::SetThrottle([this] { return throttle; });
        Game::Fight::Armor::ArmorSources::SetDestroyScore(
            [this](::Game::Params::EnemyTags tag, std::int32_t score) { scores.emplace_back(tag, score); });
    }
    void TearDown() override {
        runtime.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }

    /// A loaded progress record (every upgrade slot of every airplane at level 0) and a company launch of `plane`:
    /// what the upgrade look-ups read.
    void LoadProgress(::Game::Airplane::Params::AirplaneType plane = ::Game::Airplane::Params::AirplaneType::BF109) {
        auto* manager = Make("Settings")->AddComponent<Settings::MainSettingsManager>();
        auto asset = std::make_shared<Data::Settings::AirplaneComponentsSettings>();
        for (int type = 0; type <= 7; ++type)
            asset->datas.push_back({static_cast<::Game::Airplane::Params::AirplaneType>(type), {}, {}});
        manager->defaultAirplanesSettings =
            engine::AssetRef<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings", asset);
        manager->Initialize();
        auto* launch = Make("Launch")->AddComponent<Menu::Settings::GameLoadParams>();
        launch->settings.gameMode = ::Game::Params::GameMode::Company;
        launch->settings.storyMode = Menu::Settings::StoryMode(::Game::Params::CompanyMode::Base, 1);
        Game::Airplane::Upgrades::UpgradeSources::SetCurrentAirplane([plane] { return plane; });
    }

    /// Writes a template file under resources/ (`path` without ".json").
    void WriteTemplate(const std::string& path, const std::string& json) {
        const auto file = folder / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    /// An instance of the template, under `parent` (the airplane by default).
    engine::GameObject* Spawn(const std::string& path, engine::GameObject* parent = nullptr) {
        auto loaded = engine::Resources::Load(path);
        EXPECT_TRUE(loaded) << path;
        return engine::Instantiate(loaded, parent ? parent : airplane);
    }
    /// The template written from `json` and instantiated at once.
    engine::GameObject* SpawnJson(const std::string& path, const std::string& json,
                                  engine::GameObject* parent = nullptr) {
        WriteTemplate(path, json);
        return Spawn(path, parent);
    }

    std::filesystem::path folder;
    engine::GameObject* airplane = nullptr;
    StubHub* hub = nullptr;
    bool loaded = false;
    float throttle = 0.0f;
    std::vector<std::string> damageTexts, buttonTexts;
    std::vector<std::pair<::Game::Params::EnemyTags, std::int32_t>> scores;
};

}  // namespace aircraft_test
