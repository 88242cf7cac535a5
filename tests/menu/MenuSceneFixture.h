#pragma once
// The real menu scene (assets/scenes/Menu.json) loaded into a test runtime, for checks of how its panels and
// buttons are joined.
#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "foundation/launch/MenuLoadParams.h"
#include "tests/support/EngineFixture.h"

namespace menu_testing {

class MenuSceneFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetFolder::SetRoot((std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets").string());
    }
    void TearDown() override {
        ::Menu::Settings::MenuLoadParams::SetLoadPoint(::Menu::Settings::MenuLoadParams::MenuLoadPoint::StartMenu);
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }

    /// Loads the menu as a return from a flight to `point` would, and lets its start-up run.
    void LoadMenu(::Menu::Settings::MenuLoadParams::MenuLoadPoint point =
                      ::Menu::Settings::MenuLoadParams::MenuLoadPoint::StartMenu) {
        ::Menu::Settings::MenuLoadParams::SetLoadPoint(point);
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu", &error)) << error;
        Step(3);
    }
    void PressBack() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        Step(2);  // down in the first frame, up in the second
    }
    /// Whether the object at `path` is active in the hierarchy (false when it does not exist).
    static bool Shown(const char* path) { return engine::GameObject::Find(path) != nullptr; }
};

}  // namespace menu_testing
