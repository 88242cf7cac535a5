#include "menu/MenuUIStart.h"

#include <gtest/gtest.h>

#include "foundation/settings/MainSettingsManager.h"
#include "tests/foundation/FoundationFixture.h"

namespace {

class MenuUIStartTest : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        MakeLoadedManager();
        auto* object = Make("StartScreen");
        object->SetActive(false);
        screen = object->AddComponent<Menu::MenuUIStart>();
        block = Make("Block", object);
        screen->block = engine::MakeRef(block);
    }

    Menu::MenuUIStart* screen = nullptr;
    engine::GameObject* block = nullptr;
};

TEST_F(MenuUIStartTest, WithoutBackgroundsTheErrorNamesTheObjectAndTheScreenStillComesUp) {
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

}  // namespace
