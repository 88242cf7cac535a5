/*
 * Checks which shop section the hangar's shop button opens. The fixture builds a closed shop with
 * three tabs and a panel for each, and a button that the tests set up by calling Initialize with
 * the advertised section. A click then has to open the shop on the right panel, and Dispose has to
 * cut the button off until the next Initialize.
 */
#include "menu/hangar/HangarShopButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "menu/shop/ShopSectionButton.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
using Menu::NavigationType;
using Menu::UI::ShopSection;
using Menu::UI::Hangar::HangarShopButton;

class HangarShopButtonTest : public menu_testing::ModesFixture {
public:
    void SetUp() override {
        ModesFixture::SetUp();
        Use({});
        shopObject = Make("Shop");
        shopObject->SetActive(false);
        shop = shopObject->AddComponent<Menu::UI::Shop>();
        // The order fixes the indexes used with `panels` and Showing: 0 is Best, 1 is Money, 2 is
        // Modes.
        for (auto section : {ShopSection::Best, ShopSection::Money, ShopSection::Modes}) {
            auto* tab = Make("Tab", shopObject);
            tab->AddComponent<engine::Button>();
            auto* sectionButton = tab->AddComponent<Menu::UI::ShopSectionButton>();
            sectionButton->section = section;
            auto* panel = Make("Panel", shopObject);
            panel->SetActive(false);
            sectionButton->panel = engine::Ref<engine::GameObject>(panel);
            shop->shopSectionButtons.emplace_back(sectionButton);
            panels.push_back(panel);
        }
        auto* object = Make("ShopButton");
        widget = object->AddComponent<engine::Button>();
        button = object->AddComponent<HangarShopButton>();
        // Leaves the moment of initialization, and the section passed to it, to the tests.
        button->initializeAtStart = false;
        button->Type = NavigationType::Back;
        button->shop = shop;
    }
    // A panel keeps its own active flag while the shop above it is closed, so both flags are
    // needed.
    bool Showing(int index) const { return shopObject->activeSelf() && panels[index]->activeSelf(); }

    engine::GameObject* shopObject = nullptr;
    Menu::UI::Shop* shop = nullptr;
    std::vector<engine::GameObject*> panels;
    engine::Button* widget = nullptr;
    HangarShopButton* button = nullptr;
};

TEST_F(HangarShopButtonTest, TheFirstClickOpensTheAdvertisedSectionLaterClicksTheBest) {
    button->Initialize(ShopSection::Modes);
    widget->Click();
    EXPECT_TRUE(Showing(2));
    EXPECT_FALSE(panels[0]->activeSelf());
    // The advertised section is used up by one click; from then on the button falls back to Best.
    EXPECT_EQ(button->openSection(), ShopSection::Best);

    shopObject->SetActive(false);
    widget->Click();
    EXPECT_TRUE(Showing(0));
    EXPECT_FALSE(panels[2]->activeSelf());
}

TEST_F(HangarShopButtonTest, DisposedAtTheHangarsCloseTheNextOpeningQueuesTheShopOnce) {
    button->Initialize(ShopSection::Money);
    button->Dispose();
    // After Dispose the click must no longer reach the shop, although the widget itself is still
    // there.
    widget->Click();
    EXPECT_FALSE(shopObject->activeSelf());

    button->Initialize(ShopSection::Money);
    widget->Click();
    EXPECT_TRUE(Showing(1));
}

}  // namespace
