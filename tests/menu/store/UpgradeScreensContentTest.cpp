// The upgrade screens as the menu loads them: tables and a screen from their templates, driven through the
// screen's own buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/core/EventManager.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/ComponentsInfo.h"
#include "menu/store/ItemControl.h"
#include "menu/store/UpgradeAirplaneControl.h"
#include "menu/store/UpgradeSadwController.h"
#include "menu/store/UpgradesCostController.h"
#include "tests/foundation/FoundationFixture.h"

namespace {

namespace Params = ::Game::Airplane::Params;
namespace Components = ::Settings::Game::Models::Airplane::Components;
namespace Upgrades = ::Menu::Settings::Upgrades;
using Params::AirplaneTagName;
using Params::AirplaneType;

// Uses the shipped templates instead of tables written in code. The designers' numbers may change,
// so the tests ask the controllers for prices and compare with those, and do not write the amounts
// down.
class UpgradeScreensContentTest : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        // The root must be set before the templates are loaded below, because they are found by
        // paths relative to the asset folder.
        engine::AssetFolder::SetRoot((std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets").string());
        auto* manager = Make("Settings")->AddComponent<::Settings::MainSettingsManager>();
        auto asset = std::make_shared<Data::Settings::AirplaneComponentsSettings>();
        // Each airplane value from 0 to 7 gets a row with empty slot lists, so the tests begin
        // with nothing bought, whatever defaults the designer asset gives.
        for (int type = 0; type <= 7; ++type) asset->datas.push_back({static_cast<AirplaneType>(type), {}, {}});
        manager->defaultAirplanesSettings =
            engine::AssetRef<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings", asset);
        manager->Initialize();
        Make("Money")->AddComponent<Money::MoneyUpdateSource>();
        // The tables are created before the screen, which needs them for its price texts and its
        // summary.
        engine::Instantiate(engine::Resources::LoadOrThrow("UI/UpgradeTables"));
        screen = engine::Instantiate(engine::Resources::LoadOrThrow("UI/UpgradeScreens/BF109"));
        // A step runs between creating the screen and raising the event, so that its components
        // have started before they are told which airplane is shown.
        Step();
        Core::EventManager::RaiseEvent(Core::EventType::HangarAirplaneSwitch, {AirplaneType::BF109});
    }
    // Presses a button by its path below the screen. It insists that the object is active in the
    // hierarchy, because a player could not press a hidden one. A failed ASSERT leaves just this
    // helper, not the calling test, so later checks still run and may fail as a result.
    void Click(const std::string& path) {
        auto* object = screen->FindChild(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        object->GetComponent<engine::Button>()->Click();
    }
    // Reads the saved record, so the checks on purchases do not depend on what the screen
    // displays.
    static int Level(AirplaneTagName tag, Components::PurchasedStatus status) {
        return Components::Extensions::GetValue({AirplaneType::BF109, tag, Params::AdditionalComponents::Null}, status);
    }

    engine::GameObject* screen = nullptr;
};

TEST_F(UpgradeScreensContentTest, BuyingTheWingsThroughTheScreenBuysBothAndMovesTheBars) {
    // With nothing fitted, the summary loaded by the airplane switch must equal the bare
    // airplane's values. The value is kept for comparison after the purchase.
    const auto base = Upgrades::UpgradeSadwController::GetSadw(AirplaneType::BF109);
    EXPECT_EQ(Upgrades::UpgradeSadwController::Current(), base);

    auto* store = screen->FindChild("Slots/WingLeft/Store");
    ASSERT_NE(store, nullptr);
    // The store panel is opened by hand, since Click refuses buttons below an inactive object. The
    // step after it lets the newly enabled components start before their texts are read.
    store->SetActive(true);
    Step();
    const int price = Upgrades::UpgradesCostController::GetCost(
        {AirplaneType::BF109, AirplaneTagName::WingLeft, Params::AdditionalComponents::Null}, 1);
    EXPECT_EQ(store->FindChild("Levels/Level1/Cost")->GetComponent<engine::Text>()->text, std::to_string(price) + "$");

    // The balance is exactly one wing's price. Ending at 0 with both wings bought shows that the
    // linked wing is not charged on top.
    Money::MoneyUpdateSource::SetCurrentAmount(price);
    // The order matters: the level button chooses which level is viewed, and the Buy button then
    // acts on that level.
    Click("Slots/WingLeft/Store/Levels/Level1");
    Click("Slots/WingLeft/Store/Status/Buy");
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 0);
    // One purchase must both buy and fit the level, and do so on both linked wings; the right one
    // was not clicked at all.
    for (auto wing : {AirplaneTagName::WingLeft, AirplaneTagName::WingRight}) {
        EXPECT_EQ(Level(wing, Components::PurchasedStatus::Enabled), 1);
        EXPECT_EQ(Level(wing, Components::PurchasedStatus::AlreadySet), 1);
    }
    EXPECT_TRUE(store->FindChild("Status/Already")->activeSelf());
    EXPECT_TRUE(store->FindChild("Marks/Bought1")->activeSelf());
    EXPECT_FALSE(store->FindChild("Marks/Bought2")->activeSelf());

    // A fresh summary is loaded from the record, so the comparison tests the saved levels and not
    // the shared current values.
    Upgrades::Sadw reloaded;
    reloaded.Load(AirplaneType::BF109);
    EXPECT_NE(reloaded, base) << "the wings' level 1 changes the summary";
}

TEST_F(UpgradeScreensContentTest, ArmorPlatesBuyInOneStepAndShowTheirPrice) {
    const int first = Upgrades::UpgradesCostController::GetCost(
        {AirplaneType::BF109, AirplaneTagName::Armor1, Params::AdditionalComponents::Null}, 1);
    // The second price is read in advance because the same label must move on to it once level 1
    // is bought.
    const int second = Upgrades::UpgradesCostController::GetCost(
        {AirplaneType::BF109, AirplaneTagName::Armor1, Params::AdditionalComponents::Null}, 2);
    EXPECT_EQ(screen->FindChild("Armor/Armor1/Price")->GetComponent<engine::Text>()->text, std::to_string(first) + "$");
    Money::MoneyUpdateSource::SetCurrentAmount(first);
    // A plate has no separate level and Buy buttons: this single click buys the next level and
    // fits it.
    Click("Armor/Armor1");
    EXPECT_EQ(Level(AirplaneTagName::Armor1, Components::PurchasedStatus::AlreadySet), 1);
    EXPECT_EQ(screen->FindChild("Armor/Armor1/Price")->GetComponent<engine::Text>()->text, std::to_string(second) + "$");
    // One level of four is 0.25 of a plate, and spread over three plates that is 0.0833, shown
    // with one decimal.
    EXPECT_EQ(screen->FindChild("Armor/ArmorPercent")->GetComponent<engine::Text>()->text, "8.3%")
        << "1 of 4 levels on one of three plates";
}

}  // namespace
