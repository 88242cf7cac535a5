// Every file in assets/ as the game registers its types: each component or state behaviour type the files name is
// registered, and every scene and template loads without an error. A type left out of a module's registration
// function shows here, not when a player first reaches the scene that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "aircraft/controllers/HubSources.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

fs::path Assets() { return fs::path(WINGLINE_SOURCE_DIR) / "assets"; }

nlohmann::json Parse(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

/// The "type" of every element of a "components" (or "behaviours") array, anywhere in the document.
void CollectTypes(const nlohmann::json& value, std::set<std::string>& components, std::set<std::string>& behaviours) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if ((it.key() == "components" || it.key() == "behaviours") && it.value().is_array()) {
                for (const auto& element : it.value())
                    if (element.is_object() && element.contains("type") && element["type"].is_string())
                        (it.key() == "components" ? components : behaviours).insert(element["type"]);
            }
            CollectTypes(it.value(), components, behaviours);
        }
    } else if (value.is_array()) {
        for (const auto& element : value) CollectTypes(element, components, behaviours);
    }
}

TEST(Assets, EveryTypeTheFilesNameIsRegistered) {
    std::set<std::string> components, behaviours;
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Assets())) {
        if (entry.path().extension() != ".json") continue;
        CollectTypes(Parse(entry.path()), components, behaviours);
        ++files;
    }
    ASSERT_GT(files, 0u);
    ASSERT_FALSE(components.empty());
    for (const auto& name : components)
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name << " is named in assets/ but not registered";
    for (const auto& name : behaviours)
        EXPECT_NE(engine::StateMachineBehaviourRegistry::Find(name), nullptr)
            << name << " is named in assets/ but not registered";
}

class AssetsLoad : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetFolder::SetRoot(Assets().string());
    }
};

TEST_F(AssetsLoad, EverySceneLoadsWithoutAnError) {
    const auto list = Parse(Assets() / "SceneList.json");
    ASSERT_FALSE(list["scenes"].empty());
    for (const auto& scene : list["scenes"]) {
        std::string error;
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow(scene.get<std::string>(), &error)) << error;
        EXPECT_EQ(log->Count(engine::LogType::Error), 0u) << scene;
        EXPECT_EQ(log->Count(engine::LogType::Exception), 0u) << scene;
    }
}

TEST_F(AssetsLoad, EveryTemplateLoadsWithoutAnError) {
    const fs::path resources = Assets() / "resources";
    std::size_t templates = 0;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = fs::relative(entry.path(), resources).replace_extension().generic_string();
        EXPECT_NO_THROW(engine::Resources::LoadOrThrow(path)) << path;
        ++templates;
    }
    EXPECT_GT(templates, 0u);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(AssetsLoad, TheTemplatesTheCodeLoadsByAFixedPathArePackaged) {
    // Nothing in the scene data names these, so only the code's own paths find a missing one.
    for (const char* path : {Game::Airplane::Controls::Controllers::HubSources::kReloadTemplate,
                             "FX/Sound_AmmunitionIsEmpty"}) {
        EXPECT_NE(engine::Resources::Load(path), nullptr) << path;
    }
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

}  // namespace
