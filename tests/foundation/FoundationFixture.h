#pragma once
// Shared set-up of the foundation tests: an engine runtime, a settings manager with a designer asset of default
// levels for every airplane type, and helpers to read and write the preferences store.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PreferencesStore.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/settings/DataManager.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/support/EngineFixture.h"

namespace foundation_test {

class FoundationFixture : public testing_support::EngineFixture {
public:
    /// A manager as scene data would make it (registered at once; not initialised).
    Settings::MainSettingsManager* MakeManager(const std::string& name = "Settings") {
        auto* manager = Make(name)->AddComponent<Settings::MainSettingsManager>();
        manager->defaultAirplanesSettings = DefaultLevels();
        return manager;
    }
    /// A manager that has loaded the records.
    Settings::MainSettingsManager* MakeLoadedManager() {
        auto* manager = MakeManager();
        manager->Initialize();
        return manager;
    }

    /// Every airplane type with its Engine0 at level 1.
    static engine::AssetRef<Data::Settings::AirplaneComponentsSettings> DefaultLevels() {
        auto asset = std::make_shared<Data::Settings::AirplaneComponentsSettings>();
        for (int type = 0; type <= 7; ++type) {
            Data::Settings::AirplaneData data;
            data.airplane = static_cast<::Game::Airplane::Params::AirplaneType>(type);
            data.components.push_back({::Game::Airplane::Params::AirplaneTagName::Engine0, 1});
            asset->datas.push_back(data);
        }
        return engine::AssetRef<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings", asset);
    }

    static std::optional<std::string> Stored(const std::string& key) {
        return engine::PlayerPrefs::Store().Get(key);
    }
    static void Store(const std::string& key, const std::string& text) { engine::PlayerPrefs::SetString(key, text); }
    static std::map<std::string, std::string> StoreEntries() { return engine::PlayerPrefs::Store().Entries(); }
    static void StoreVersion(int id) {
        Store("VersionSettings", R"({"$type":"Settings.VersionSettings","Id":)" + std::to_string(id) + "}");
    }
    /// The stored text as a document (fails the test when absent).
    static Settings::DataManager::Document StoredDocument(const std::string& key) {
        const auto text = Stored(key);
        EXPECT_TRUE(text.has_value()) << key;
        return text ? Settings::DataManager::Document::parse(*text) : Settings::DataManager::Document{};
    }
};

}  // namespace foundation_test
