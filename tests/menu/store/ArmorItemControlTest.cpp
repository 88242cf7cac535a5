/*
 * The tests check an armor control whose `Buy()` both buys and fits the next level of one slot,
 * and an icon that shows the price of the next level. Control and icon are tied only by the slot
 * tag: a purchase changes the stored level, the money and the summary, and reports the slot
 * through `onSetComponent`. Level 1 costs 30, level 2 costs 60, and a third has no price.
 */
#include "menu/store/ArmorItemControl.h"

#include <gtest/gtest.h>

#include "menu/store/IconProgress.h"
#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

class ArmorItemControlTest : public StoreFixture {
public:
    UI::ArmorItemControl* MakeArmor() {
        auto* object = Make("Armor1", screen);
        // The slot is set while the object is inactive, so the control already knows it when
        // activated.
        object->SetActive(false);
        auto* armor = object->AddComponent<UI::ArmorItemControl>();
        armor->componentValue = AirplaneTagName::Armor1;
        object->SetActive(true);
        return armor;
    }
};

TEST_F(ArmorItemControlTest, BuyBuysAndFitsTheNextLevelUntilTheLast) {
    // The summary is shared through a static `Current()` and purchases adjust it, so it needs a
    // known start before the first one.
    Upgrades::UpgradeSadwController::Current().Load(AirplaneType::BF109);
    auto* armor = MakeArmor();
    std::vector<Components::AirplaneComponentFullInfo> changed;
    uac->onSetComponent.Connect([&](const Components::AirplaneComponentFullInfo& info) { changed.push_back(info); });
    Money::MoneyUpdateSource::SetCurrentAmount(100);

    armor->Buy();
    EXPECT_EQ(Bought(AirplaneTagName::Armor1), 1);
    EXPECT_EQ(Fitted(AirplaneTagName::Armor1), 1);
    EXPECT_EQ(armor->SetItem(), 1);
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 70);
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), (Sadw{50, 50, 30, 20}));
    // Exactly one entry: buying and fitting in one call report the slot once, not twice.
    EXPECT_EQ(changed, (std::vector<Components::AirplaneComponentFullInfo>{Key(AirplaneTagName::Armor1)}));

    armor->Buy();
    EXPECT_EQ(Fitted(AirplaneTagName::Armor1), 2);
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 10);
    // Level 2 raises the second value by 10 and leaves the others alone.
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), (Sadw{50, 60, 30, 20}));

    // Level 3 has no price: nothing happens, not even the need-money panel.
    armor->Buy();
    EXPECT_EQ(Fitted(AirplaneTagName::Armor1), 2);
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 10);
    EXPECT_FALSE(needMoneyPanel->activeSelf());
}

TEST_F(ArmorItemControlTest, NotEnoughMoneyOpensTheNeedMoneyPanelAndChangesNothing) {
    auto* armor = MakeArmor();
    // One less than the price of 30, the highest balance that must still be refused.
    Money::MoneyUpdateSource::SetCurrentAmount(29);
    armor->Buy();
    EXPECT_EQ(Bought(AirplaneTagName::Armor1), 0);
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 29);
    EXPECT_TRUE(needMoneyPanel->activeSelf());
}

TEST_F(ArmorItemControlTest, TaggedIconShowsTheNextPriceAndItsTint) {
    auto* object = Make("Icon", screen);
    object->SetActive(false);
    auto* icon = object->AddComponent<UI::ArmorTaggedIconProgress>();
    icon->componentValue = AirplaneTagName::Armor1;
    // With two levels the tint is level / 2 of the way from the minimum to the maximum color:
    // level 0 is black, level 1 is 0.5 grey.
    icon->totalUpdatesCount = 2;
    icon->initializeOnStart = true;
    icon->priceText = engine::Ref<engine::Text>(Make("Price", object)->AddComponent<engine::Text>());
    icon->componentVisual.componentImage = engine::Ref<engine::Image>(Make("Plate", object)->AddComponent<engine::Image>());
    icon->componentVisual.minValueColor = engine::Color(0, 0, 0, 1);
    icon->componentVisual.maxValueColor = engine::Color(1, 1, 1, 1);
    object->SetActive(true);
    Step();
    EXPECT_EQ(icon->priceText.Get()->text, "30$");
    EXPECT_EQ(icon->componentVisual.componentImage.Get()->color, engine::Color(0, 0, 0, 1));

    auto* armor = MakeArmor();
    Money::MoneyUpdateSource::SetCurrentAmount(100);
    armor->Buy();
    // There is no `Step()` after the purchase, so the icon must redraw during `Buy()` itself.
    EXPECT_EQ(icon->priceText.Get()->text, "60$");
    EXPECT_EQ(icon->componentVisual.componentImage.Get()->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    armor->Buy();
    // Level 2 is the last with a price, so a placeholder replaces the number.
    EXPECT_EQ(icon->priceText.Get()->text, "--");
}

}  // namespace
}  // namespace store_test
