/*
 * Checks how the start screen picks a background and what else its Initialize changes. The fixture
 * hands over an inactive screen with a block object and no backgrounds; a test adds backgrounds
 * and a camera shaker as needed, sets the first-load flag in the shared game settings, then calls
 * Initialize. The results are read from the chosen index, the active flags of the objects and the
 * shaker's enabled state. Initialize clears the first-load flag, so a test that calls it again
 * sets the flag it wants beforehand.
 */
#include "menu/MenuUIStart.h"

#include <gtest/gtest.h>

#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/camera/CameraShaker.h"
#include "tests/foundation/FoundationFixture.h"

namespace {

class MenuUIStartTest : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        MakeLoadedManager();
        auto* object = Make("StartScreen");
        // Starts inactive so that a test can tell Initialize switched the screen on.
        object->SetActive(false);
        screen = object->AddComponent<Menu::MenuUIStart>();
        block = Make("Block", object);
        screen->block = engine::MakeRef(block);
    }

    Menu::MenuUIStart* screen = nullptr;
    engine::GameObject* block = nullptr;
};

TEST_F(MenuUIStartTest, WithoutBackgroundsTheErrorNamesTheObjectAndTheScreenStillComesUp) {
    // With nothing to draw the index is -1, yet the block is still hidden and the first load still
    // counts as used up.
    screen->Initialize();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "StartScreen has no backgrounds"));
    EXPECT_EQ(screen->backgroundIndex(), -1);
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_FALSE(block->activeSelf());
    EXPECT_FALSE(Settings::MainSettingsManager::GameSettings().firstRunInfo.IsFirstMenuLoad());
}

TEST_F(MenuUIStartTest, TheFirstMenuLoadShowsTheFirstBackground) {
    for (int i = 0; i < 4; ++i) {
        auto* background = Make("Background" + std::to_string(i), &screen->gameObject());
        background->SetActive(false);
        screen->backgrounds.push_back(engine::MakeRef(background));
    }
    ASSERT_TRUE(Settings::MainSettingsManager::GameSettings().firstRunInfo.IsFirstMenuLoad());
    screen->Initialize();
    EXPECT_EQ(screen->backgroundIndex(), 0);
    EXPECT_TRUE(screen->backgrounds[0].Get()->activeSelf());
    EXPECT_FALSE(log->Contains(engine::LogType::Error, ""));
}

// The menu camera's sway belongs to the first background only: any other drawn background leaves it still.
TEST_F(MenuUIStartTest, OnlyTheFirstBackgroundSwitchesTheCameraSwayOn) {
    struct Case {
        bool firstMenuLoad;
        int backgrounds;
        bool sway;
    };
    // A first load takes index 0 even with four backgrounds. A later load draws at random, but
    // from a list of one the draw can only be 0, so the sway comes on there too.
    for (const Case c : {Case{true, 4, true}, Case{false, 1, true}}) {
        SCOPED_TRACE(c.backgrounds);
        for (int i = 0; i < c.backgrounds; ++i) {
            auto* background = Make("Background" + std::to_string(i), &screen->gameObject());
            background->SetActive(false);
            screen->backgrounds.push_back(engine::MakeRef(background));
        }
        auto* shaker = Make("Shaker")->AddComponent<Game::Camera::CameraShaker>();
        shaker->set_enabled(false);
        screen->shakerVer1 = engine::MakeRef(&shaker->gameObject());
        Settings::MainSettingsManager::GameSettings().firstRunInfo.SetIsFirstMenuLoad(c.firstMenuLoad);
        screen->Initialize();
        EXPECT_EQ(shaker->enabled(), c.sway);
        // Otherwise the second case would draw from five backgrounds instead of one and could miss
        // index 0.
        screen->backgrounds.clear();
    }
}

TEST_F(MenuUIStartTest, ALaterBackgroundLeavesTheCameraSwayOff) {
    for (int i = 0; i < 4; ++i) {
        auto* background = Make("Background" + std::to_string(i), &screen->gameObject());
        background->SetActive(false);
        screen->backgrounds.push_back(engine::MakeRef(background));
    }
    auto* shaker = Make("Shaker")->AddComponent<Game::Camera::CameraShaker>();
    shaker->set_enabled(false);
    screen->shakerVer1 = engine::MakeRef(&shaker->gameObject());
    // Later menu loads draw at random: keep drawing until a later background comes up.
    for (int attempt = 0; attempt < 64; ++attempt) {
        Settings::MainSettingsManager::GameSettings().firstRunInfo.SetIsFirstMenuLoad(false);
        screen->Initialize();
        if (screen->backgroundIndex() != 0) break;
        // A draw of 0 has just switched the sway on, so it is put back for the final check to see
        // just what the last draw did.
        shaker->set_enabled(false);
    }
    ASSERT_NE(screen->backgroundIndex(), 0);
    EXPECT_FALSE(shaker->enabled());
}

}  // namespace
