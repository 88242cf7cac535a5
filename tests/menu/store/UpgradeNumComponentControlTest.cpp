/*
 * Checks the button of a single upgrade level inside a slot's store. The test builds the slot
 * control, its item control and a level button under the fixture's screen, then activates them
 * together. Enabling the button should write its price, make its level the viewed one and lead to
 * a preview on the bars.
 */
#include "menu/store/UpgradeNumComponentControl.h"

#include <gtest/gtest.h>

#include "menu/store/ItemControl.h"
#include "menu/store/UpgradeComponentControl.h"
#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

class UpgradeNumComponentControlTest : public StoreFixture {};

TEST_F(UpgradeNumComponentControlTest, ShowsItsPriceAndBecomesTheViewedLevelWhenEnabled) {
    Own(AirplaneTagName::Engine0, 1);
    auto* slotObject = Make("Engine0", screen);
    // The screen above is already active, so the slot is kept off until its component values,
    // status objects and price text are set.
    slotObject->SetActive(false);
    slotObject->AddComponent<UI::UpgradeComponentControl>()->componentValue = AirplaneTagName::Engine0;
    auto* item = slotObject->AddComponent<UI::ItemControl>();
    for (int i = 0; i < 4; ++i) item->btnsStatuses.push_back(engine::MakeRef(Make("Status" + std::to_string(i), slotObject)));
    auto* buttonObject = Make("Level2", slotObject);
    auto* button = buttonObject->AddComponent<UI::UpgradeNumComponentControl>();
    button->componentValue = AirplaneTagName::Engine0;
    button->num = 2;
    auto* cost = Make("Cost", buttonObject)->AddComponent<engine::Text>();
    button->cost = engine::Ref<engine::Text>(cost);
    slotObject->SetActive(true);
    Step();

    EXPECT_EQ(cost->text, "200$");
    EXPECT_EQ(item->EnabledItem(), 2);
    EXPECT_TRUE(item->btnsStatuses[static_cast<std::size_t>(UI::ItemControl::BtnStatus::Buy)].Get()->activeSelf());
    // Viewing level 2 with level 1 fitted previews the engine's gain: speed +5 beyond 55, weight -3 below 17.
    EXPECT_EQ(bars[0].back->color, UI::SadwVisual::PlusColor);
    EXPECT_EQ(bars[3].back->color, UI::SadwVisual::MinusColor);

    // The view is moved away from 2 first; otherwise the check below would pass even if the second
    // enabling did nothing.
    item->SetEnabledItem(1);
    buttonObject->SetActive(false);
    buttonObject->SetActive(true);
    EXPECT_EQ(item->EnabledItem(), 2) << "each enabling views its level again";
}

}  // namespace
}  // namespace store_test
