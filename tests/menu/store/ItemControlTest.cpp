/*
 * The tests check a store control that shows, buys and fits the levels of one slot. `Open` builds
 * the slot with the control on a child object. A test then picks a level with `SetEnabledItem` and
 * calls `Buy()` or `Set()`, which act on that level. Both work on the stored levels of the plane,
 * on linked slots and on the shared summary, while `Buy()` also takes money. Tests that compare
 * the summary load it first, because the two calls only adjust what is there.
 */
#include "menu/store/ItemControl.h"

#include <gtest/gtest.h>

#include "menu/store/UpgradeComponentControl.h"
#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

using UI::ItemControl;
using BtnStatus = ItemControl::BtnStatus;

class ItemControlTest : public StoreFixture {
public:
    /// The store controls of `tag` (linked to `linked` unless it is `Null`), opened.
    ItemControl* Open(AirplaneTagName tag, AirplaneTagName linked = AirplaneTagName::Null) {
        // The slot tag and its links are set on the parent object only. The control on the child
        // is never given them directly.
        auto* slotObject = Make(::Settings::EnumName(tag), screen);
        slotObject->SetActive(false);
        auto* slot = slotObject->AddComponent<UI::UpgradeComponentControl>();
        slot->componentValue = tag;
        if (linked != AirplaneTagName::Null) slot->externalComponents.push_back({linked, AdditionalComponents::Null});
        auto* storeObject = Make("Store", slotObject);
        auto* item = storeObject->AddComponent<ItemControl>();
        // `btnsStatuses` is indexed by the `BtnStatus` value, while marks and panels hold level n
        // at index n - 1.
        for (int i = 0; i < 4; ++i) {
            item->btnsStatuses.push_back(engine::MakeRef(Make("Status" + std::to_string(i), storeObject)));
            item->itemBoughtMarks.push_back(engine::MakeRef(Make("Mark" + std::to_string(i + 1), storeObject)));
            item->itemPanelInfo.push_back(engine::MakeRef(Make("Panel" + std::to_string(i + 1), storeObject)));
        }
        // The lists must be filled before this, since activation already draws the marks and the
        // panel.
        slotObject->SetActive(true);
        return item;
    }
    static std::vector<bool> Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        std::vector<bool> shown;
        for (const auto& object : objects) shown.push_back(object.Get()->activeSelf());
        return shown;
    }
    // Sets the balance to `amount`; it does not add to it.
    void Pay(int amount) { Money::MoneyUpdateSource::SetCurrentAmount(amount); }
};

// The fitted level is `Already`, another bought level is `Set`, the one right after the last
// bought is `Buy`, and anything higher is `NotYet`. With 2 bought and 1 fitted, levels 1 to 4 give
// these four in turn.
TEST_F(ItemControlTest, ButtonStatusOfEachLevelFollowsBoughtAndFitted) {
    const struct {
        int bought, fitted, level;
        BtnStatus status;
    } cases[] = {
        {2, 1, 1, BtnStatus::Already}, {2, 1, 2, BtnStatus::Set},     {2, 1, 3, BtnStatus::Buy},
        {2, 1, 4, BtnStatus::NotYet},  {0, 0, 1, BtnStatus::Buy},     {0, 0, 2, BtnStatus::NotYet},
        {3, 3, 3, BtnStatus::Already}, {3, 3, 1, BtnStatus::Set},     {4, 0, 4, BtnStatus::Set},
        {4, 4, 4, BtnStatus::Already}, {3, 0, 4, BtnStatus::Buy},
    };
    auto* item = Open(AirplaneTagName::Engine0);
    for (const auto& c : cases) {
        auto& record = ::Settings::Game::Models::Airplane::AirplaneInfo::Get(AirplaneType::BF109);
        // Each case starts from an empty record, so levels from the case before cannot leak in.
        // The control was opened earlier, so it has to read the new record on each draw.
        record.componentsInfo = Components::ComponentsInfo::New(AirplaneType::BF109);
        Own(AirplaneTagName::Engine0, c.bought, c.fitted);
        item->DrawBtnStatus(c.level);
        // Exactly one status object may be active, so the whole list is compared.
        std::vector<bool> expected(4, false);
        expected[static_cast<std::size_t>(c.status)] = true;
        EXPECT_EQ(Shown(item->btnsStatuses), expected) << c.bought << "/" << c.fitted << " level " << c.level;
    }
}

TEST_F(ItemControlTest, OpeningShowsTheFittedLevelsMarksAndPanel) {
    Own(AirplaneTagName::Engine0, 3, 2);
    auto* item = Open(AirplaneTagName::Engine0);
    // 3 levels are bought but 2 is fitted: `SetItem()` and the panel follow the fitted level, the
    // marks follow the bought ones.
    EXPECT_EQ(item->SetItem(), 2);
    EXPECT_EQ(Shown(item->itemBoughtMarks), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(Shown(item->itemPanelInfo), (std::vector<bool>{false, true, false, false}));
    auto* fresh = Open(AirplaneTagName::Armor1);
    EXPECT_EQ(Shown(fresh->itemPanelInfo), (std::vector<bool>{true, false, false, false})) << "level 1 when none";
}

TEST_F(ItemControlTest, BuyTakesThePriceOnlyWhenTheMoneySuffices) {
    const struct {
        int money;
        bool bought;
    } cases[] = {{0, false}, {299, false}, {300, true}, {1000, true}};
    for (const auto& c : cases) {
        auto& record = ::Settings::Game::Models::Airplane::AirplaneInfo::Get(AirplaneType::BF109);
        record.componentsInfo = Components::ComponentsInfo::New(AirplaneType::BF109);
        Own(AirplaneTagName::Engine0, 2, 1);
        // An earlier refused case leaves the panel open, which would spoil the check for a paid
        // one.
        needMoneyPanel->SetActive(false);
        auto* item = Open(AirplaneTagName::Engine0);
        // Loaded after `Own`, so the summary starts from fitted level 1 in each case and not from
        // the result of the last purchase.
        Upgrades::UpgradeSadwController::Current().Load(AirplaneType::BF109);
        Pay(c.money);
        item->SetEnabledItem(3);
        item->Buy();
        EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), c.bought ? c.money - 300 : c.money) << c.money;
        EXPECT_EQ(Bought(AirplaneTagName::Engine0), c.bought ? 3 : 2) << c.money;
        // A purchase also fits the new level, here straight from 1 to 3 past the bought level 2.
        EXPECT_EQ(Fitted(AirplaneTagName::Engine0), c.bought ? 3 : 1) << c.money;
        EXPECT_EQ(needMoneyPanel->activeSelf(), !c.bought) << c.money;
        // Level 1 to level 3 of the engine: speed +10, weight -6.
        EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), (c.bought ? Sadw{65, 40, 30, 11} : Sadw{55, 40, 30, 17}))
            << c.money;
        if (c.bought) {
            // The new mark appears during `Buy()`, with no `Step()` in between.
            EXPECT_EQ(Shown(item->itemBoughtMarks), (std::vector<bool>{true, true, true, false}));
        }
    }
}

TEST_F(ItemControlTest, BuyAndSetMoveLinkedSlotsButNotTheSummary) {
    auto* item = Open(AirplaneTagName::WingLeft, AirplaneTagName::WingRight);
    Upgrades::UpgradeSadwController::Current().Load(AirplaneType::BF109);
    // Exactly enough for levels 1 and 2 together, as the balance of 0 below shows.
    Pay(100);
    item->SetEnabledItem(1);
    item->Buy();
    item->SetEnabledItem(2);
    item->Buy();
    for (auto wing : {AirplaneTagName::WingLeft, AirplaneTagName::WingRight}) {
        EXPECT_EQ(Bought(wing), 2);
        EXPECT_EQ(Fitted(wing), 2);
    }
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 0);
    // Only the slot's own armor change (+2); the linked wing is counted by the next load.
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), (Sadw{50, 42, 30, 20}));

    item->SetEnabledItem(1);
    // Fitting a lower level moves the linked wing down too, although its share of the summary is
    // not touched.
    item->Set();
    EXPECT_EQ(Fitted(AirplaneTagName::WingLeft), 1);
    EXPECT_EQ(Fitted(AirplaneTagName::WingRight), 1);
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), (Sadw{50, 41, 30, 20}));
    // Each wing level is worth 1. `Set()` took the left wing from 2 to 1, so 42 became 41; the
    // reload also counts the right wing's level 1 and gives 42 again.
    Upgrades::UpgradeSadwController::Current().Load(AirplaneType::BF109);
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), (Sadw{50, 42, 30, 20}));
}

TEST_F(ItemControlTest, ALinkedSlotThatWouldRefuseStopsThePurchaseBeforeThePayment) {
    // The right wing already has level 1 while the left has none, so buying level 1 for both
    // cannot work.
    Own(AirplaneTagName::WingRight, 1);
    auto* item = Open(AirplaneTagName::WingLeft, AirplaneTagName::WingRight);
    Pay(500);
    item->SetEnabledItem(1);
    const auto error = ErrorOf([&] { item->Buy(); });
    EXPECT_NE(error.find("Air:BF109 | Comp:WingRight | AddCompNull"), std::string::npos) << error;
    // Neither money nor the left wing has changed, so the linked slot must be checked before
    // anything is written.
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 500);
    EXPECT_EQ(Bought(AirplaneTagName::WingLeft), 0);
    EXPECT_EQ(Bought(AirplaneTagName::WingRight), 1);
    // The closed panel shows that the purchase stopped at the linked slot and not for lack of
    // money.
    EXPECT_FALSE(needMoneyPanel->activeSelf());
}

TEST_F(ItemControlTest, LastLevelCostsNothingAndTakesNoMoney) {
    costs->airplaneCosts[0]._componentCosts[0].upgradeCost.pop_back();  // Engine0 ends at level 3
    Own(AirplaneTagName::Engine0, 3);
    auto* item = Open(AirplaneTagName::Engine0);
    // Even with no money a missing price is not treated as too little money: `Buy()` returns
    // without an error and the panel stays closed.
    Pay(0);
    item->SetEnabledItem(4);
    EXPECT_EQ(ErrorOf([&] { item->Buy(); }), "");
    EXPECT_EQ(Bought(AirplaneTagName::Engine0), 3);
    EXPECT_FALSE(needMoneyPanel->activeSelf());
}

TEST_F(ItemControlTest, WrongLevelsAreRefusedWithTheirTexts) {
    Own(AirplaneTagName::Engine0, 2, 1);
    auto* item = Open(AirplaneTagName::Engine0);
    // Plenty of money, so that only the chosen level can be the reason for a refusal.
    Pay(1000);
    item->SetEnabledItem(4);
    // With 2 levels bought, only level 3 can be bought next, and levels above 2 cannot be fitted.
    // The texts are compared in full, so a change of wording in the control breaks this test.
    EXPECT_EQ(ErrorOf([&] { item->Buy(); }),
              "Enabling operation error: enabledindex [4] and NextItemToBuy [3] doesn't the same!");
    EXPECT_EQ(ErrorOf([&] { item->Set(); }),
              "Settings operation error: enabledIndex [4] is higher then MaxPurchasedItem index [2]!");
    // Level 1 is bought but already fitted, which `Set()` refuses as well.
    item->SetEnabledItem(1);
    EXPECT_EQ(ErrorOf([&] { item->Set(); }), "Settings operation error: enabledItem[1] has alresedy been set!");
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 1000);
    EXPECT_EQ(Bought(AirplaneTagName::Engine0), 2);
    EXPECT_EQ(Fitted(AirplaneTagName::Engine0), 1);
}

TEST_F(ItemControlTest, FittingALowerLevelLowersTheBars) {
    Own(AirplaneTagName::Engine0, 3);
    // Loaded with level 3 fitted, so that `Set()` has to take away the difference between levels 3
    // and 1.
    Upgrades::UpgradeSadwController::Current().Load(AirplaneType::BF109);
    auto* item = Open(AirplaneTagName::Engine0);
    item->SetEnabledItem(1);
    item->Set();
    EXPECT_EQ(Fitted(AirplaneTagName::Engine0), 1);
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), (Sadw{55, 40, 30, 17}));
    // The first summary value, 55, fills 0.55 of its bar. The bar is redrawn by `Set()` without a
    // `Step()`.
    EXPECT_FLOAT_EQ(bars[0].front->fillAmount(), 0.55f);
    EXPECT_FLOAT_EQ(bars[0].back->fillAmount(), 0.0f) << "fitted and viewed agree: no preview";
}

}  // namespace
}  // namespace store_test
