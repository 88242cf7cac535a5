#pragma once
// The menu scene as shipped, loaded in process from a copy of the game's assets with an empty preferences store,
// for checks of its panels and buttons as a player meets them.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace app_test {

class ShippedMenuFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        CopyGameAssets(assets.path() / "assets");
        engine::AssetFolder::SetRoot((assets.path() / "assets").string());
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu", &error)) << error;
        Step(1);
    }
    /// The object at `path` below the canvas, inactive ones included; null when there is none.
    engine::GameObject* Find(const std::string& path) const {
        auto& scene = runtime->ActiveScene();
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (scene.root(i)->name() == "Canvas") return scene.root(i)->FindChild(path);
        return nullptr;
    }

    ScratchDir assets;
};

}  // namespace app_test
