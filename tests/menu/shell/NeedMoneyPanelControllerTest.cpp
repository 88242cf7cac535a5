#include "menu/shell/NeedMoneyPanelController.h"

#include <gtest/gtest.h>

#include "tests/menu/MenuSceneFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

class NeedMoneyPanelControllerTest : public testing_support::EngineFixture {
public:
    engine::GameObject* MakeController(const char* name) {
        auto* object = Make(name);
        auto* panel = Make("Panel", object);
        panel->SetActive(false);
        object->AddComponent<Menu::NeedMoneyPanelController>()->needMoneyPanel = engine::MakeRef(panel);
        return object;
    }
};

TEST_F(NeedMoneyPanelControllerTest, ShowOpensTheLiveControllersPanelOnly) {
    Menu::NeedMoneyPanelController::Show();  // none enabled: nothing happens
    auto* first = MakeController("First");
    auto* second = MakeController("Second");
    Menu::NeedMoneyPanelController::Show();
    EXPECT_TRUE(second->FindChild("Panel")->activeSelf());
    EXPECT_FALSE(first->FindChild("Panel")->activeSelf());

    // Disabling a controller that is not the live one keeps the live one.
    second->FindChild("Panel")->SetActive(false);
    first->SetActive(false);
    Menu::NeedMoneyPanelController::Show();
    EXPECT_TRUE(second->FindChild("Panel")->activeSelf());

    second->SetActive(false);
    second->FindChild("Panel")->SetActive(false);
    Menu::NeedMoneyPanelController::Show();
    EXPECT_FALSE(second->FindChild("Panel")->activeSelf());
}

// The hangar's purchase and the upgrade store only call `Show`; without a live controller in the menu scene the
// player who cannot pay would see nothing at all.
using NeedMoneyPanelInTheMenuTest = menu_testing::MenuSceneFixture;

TEST_F(NeedMoneyPanelInTheMenuTest, ShowOpensTheScenesPanelAndTheBackKeyClosesIt) {
    LoadMenu();
    auto* holder = engine::GameObject::Find("/Canvas/NeedMoneyPanel");
    ASSERT_NE(holder, nullptr);
    auto* panel = holder->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());

    Menu::NeedMoneyPanelController::Show();
    Step();
    EXPECT_TRUE(panel->activeSelf());

    PressBack();
    EXPECT_FALSE(panel->activeSelf());
    // The key went to the panel only: the start screen behind it is still up.
    EXPECT_TRUE(Shown("/Canvas/StartScreen/UiContainer"));
}

}  // namespace
