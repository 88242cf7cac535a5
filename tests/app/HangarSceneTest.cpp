// The hangar of the menu scene as shipped: its eight airplane panels and their slides, the Wrong state that stops
// a flight in an airplane the company has not opened yet, the way back, the shop button and the extras' data.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/launch/GameLoadParams.h"
#include "menu/hangar/AirplaneNavigationPanel.h"
#include "menu/hangar/BonusIcon.h"
#include "menu/hangar/HangarController.h"
#include "menu/hangar/ShopAttractionController.h"
#include "engine/input/Input.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ShippedMenuFixture.h"
#include "tests/support/EngineFixture.h"

namespace {
using AirplaneType = Game::Airplane::Params::AirplaneType;

class HangarSceneTest : public app_test::ShippedMenuFixture {
public:
    // A missing object is recorded with its path and null is still returned, so the caller decides
    // whether to stop, as Click does.
    engine::GameObject* Get(const std::string& path) const {
        auto* found = Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // The button is called directly, with no pointer event, so nothing here tests whether it could
    // be hit on the screen. One step follows to let the scene react.
    void Click(const std::string& path) {
        auto* object = Get(path);
        ASSERT_NE(object, nullptr);
        object->GetComponent<engine::Button>()->Click();
        Step();
    }
    // Hidden means a canvas group alpha of exactly 0; the object itself may still be active, which
    // is why activeSelf is checked separately.
    bool Hidden(const std::string& path) const { return Find(path)->GetComponent<engine::CanvasGroup>()->alpha == 0.0f; }
    std::string Selection() const {
        return Find("Hangar/Controls/Selection")->GetComponent<engine::Animator>()->currentStateName(0);
    }

    // Checking here makes an unexpected error or exception in the log fail whichever test caused
    // it, even when its own expectations hold. The log is read before the base class tears down.
    void TearDown() override {
        for (auto type : {engine::LogType::Error, engine::LogType::Exception})
            for (const auto& text : log->Texts(type)) {
                // The cloud start-up logs this one by design while no saved game exists yet.
                if (text != "Received RemoteSettings-string is null") ADD_FAILURE() << text;
            }
        ShippedMenuFixture::TearDown();
    }

};

TEST_F(HangarSceneTest, EveryAirplaneHasItsPanelAndEveryExtraItsData) {
    auto* controller = Get("Hangar")->GetComponent<Menu::UI::Hangar::HangarController>();
    ASSERT_NE(controller, nullptr);
    std::set<int> types;
    for (const auto& ref : controller->airplaneNavigationPanels) {
        auto* panel = ref.Get();
        ASSERT_NE(panel, nullptr);
        types.insert(static_cast<int>(panel->Type()));
    }
    // The set drops duplicates, so this proves that each type from 0 to 7 has a panel, not that
    // there are exactly eight panels.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    std::set<int> bonusCounts;
    for (const auto& ref : controller->bonusIcons) {
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_FALSE(ref.Get()->acceptButtons.empty());
        bonusCounts.insert(static_cast<int>(ref.Get()->type));
    }
    // The enum values of the icons' types are compared as numbers, so renumbering the enum breaks
    // this even if the scene stays the same.
    EXPECT_EQ(bonusCounts, (std::set<int>{65, 105, 140, 190}));
    // Fatal, because the next two lines dereference the controller.
    ASSERT_NE(controller->attractionController.Get(), nullptr);
    EXPECT_FALSE(controller->attractionController.Get()->attractObjects.empty());
    for (const auto& entry : controller->attractionController.Get()->attractObjects) EXPECT_NE(entry.value.Get(), nullptr);
}

TEST_F(HangarSceneTest, AnAirplaneTheCompanyHasNotOpenedCannotBeFlownAndBackReturnsToTheLaunchAirplane) {
    auto& launch = Menu::Settings::GameLoadParams::Settings();
    // The mode is set before the hangar is activated, so it is already in place when the hangar
    // starts up.
    launch.SetGameMode(Game::Params::GameMode::Company);
    Get("Hangar")->SetActive(true);
    Step(2);
    EXPECT_TRUE(Get("Hangar/Panels/SPAD_S7")->activeSelf());
    EXPECT_FALSE(Get("Hangar/Panels/IL_2")->activeSelf());
    // The first airplane is shown, so there is nothing further to the left and the left arrow is
    // faded out.
    EXPECT_TRUE(Hidden("Hangar/LeftArrow"));
    EXPECT_FALSE(Hidden("Hangar/RightArrow"));
    // The pointer is kept across the slide: the same button that can be pressed here must refuse
    // on the next airplane.
    auto* fly = Get("Hangar/Controls/Selection/FlyCompany")->GetComponent<engine::Button>();
    EXPECT_TRUE(fly->IsInteractable());

    Click("Hangar/RightArrow");  // a new player has only the first airplane
    Step(2);
    EXPECT_TRUE(Get("Hangar/Panels/IL_2")->activeSelf());
    EXPECT_EQ(Selection(), "Wrong");
    EXPECT_FALSE(fly->IsInteractable());
    EXPECT_FALSE(Get("Hangar/Controls/InfoButton")->GetComponent<engine::Button>()->interactable);

    Click("Hangar/Controls/BackButtons/BackCompany");
    Step(2);
    // The selection is back to Correct within two steps, while the map is still inactive. The
    // change of screens comes later, within the second advanced below.
    EXPECT_EQ(Selection(), "Correct");
    EXPECT_FALSE(Get("Map")->activeSelf());
    Advance(1.0f);
    EXPECT_TRUE(Get("Map")->activeSelf());
    EXPECT_FALSE(Get("Hangar")->activeSelf());
    // Looking at the IL_2 has not chosen it: after going back, the launch still holds the airplane
    // that can be flown.
    EXPECT_EQ(launch.GetAirplane(), AirplaneType::SPAD_S7);
}

// Each mode has its own row of hangar buttons; the back key must reach the live one of the launch's mode.
TEST_F(HangarSceneTest, TheBackKeyLeavesTheAirFightHangarByItsOwnBackButton) {
    auto& launch = Menu::Settings::GameLoadParams::Settings();
    launch.SetGameMode(Game::Params::GameMode::Airfight);
    Get("Hangar")->SetActive(true);
    Step(2);
    EXPECT_TRUE(Get("Hangar/Controls/BackButtons/BackAirFight")->activeSelf());
    EXPECT_FALSE(Get("Hangar/Controls/BackButtons/BackCompany")->activeSelf());
    EXPECT_FALSE(Get("Hangar/Controls/Selection/FlyFree")->activeSelf());
    // The key goes through the input system, unlike Click, so this covers the way from the key to
    // the button. As with the company's button, a second has to pass before the screens change.
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step(2);
    Advance(1.0f);
    EXPECT_FALSE(Get("Hangar")->activeSelf());
    // The air fight goes back to the mode selection, where the company goes back to the map.
    EXPECT_TRUE(Get("ModeSelect")->activeSelf());
}

TEST_F(HangarSceneTest, TheShopButtonOpensTheShopOverTheHangar) {
    Get("Hangar")->SetActive(true);
    Step(2);
    Click("Hangar/Controls/ShopButtons/ShopCompany");
    EXPECT_TRUE(Get("Shop")->activeSelf());
    // The shop lies over the hangar and does not replace it, so both are active at once.
    EXPECT_TRUE(Get("Hangar")->activeSelf());
}

TEST_F(HangarSceneTest, TheInformationViewOfTheShownAirplaneOpensAndCloses) {
    Get("Hangar")->SetActive(true);
    Step(2);
    Click("Hangar/Controls/InfoButton");
    // No arrow was clicked, so the view belongs to the first airplane. It opens within the single
    // step of Click, with no delay to wait for.
    EXPECT_TRUE(Get("Hangar/InfoViews/SPAD_S7")->activeSelf());
    // The controls are faded out by alpha and not deactivated, so the check goes through Hidden;
    // closing the view must bring them back.
    EXPECT_TRUE(Hidden("Hangar/Controls"));
    Click("Hangar/InfoViews/SPAD_S7/CloseButton");
    EXPECT_FALSE(Get("Hangar/InfoViews/SPAD_S7")->activeSelf());
    EXPECT_FALSE(Hidden("Hangar/Controls"));
}

}  // namespace
