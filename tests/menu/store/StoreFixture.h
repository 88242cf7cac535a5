/*
 * Builds a small upgrade store in code, so that tests can use exact prices and summary values
 * without loading assets. SetUp makes the progress record first, then the money objects, the
 * tables and last the screen, which is switched on once it is wired. Tests change the record
 * through Own and look up slots through Key, then act on the screen or the tables through the
 * pointers kept in the fixture. The upgrade classes also reach the tables and the current summary
 * through static calls, so a test that edits a table changes what those calls return.
 */
#pragma once
// Shared set-up of the upgrade-store tests: a loaded progress record (every slot of every airplane at level 0),
// a money keeper with the need-money panel, the two designer tables for the BF109 and one upgrade screen with its
// four bars.
//
// Tables (BF109): Engine0 levels 1-4 at 100, 200, 300, 400; the two wings levels 1-4 at 50 each (the left one
// linked to the right one); Armor1 levels 1-2 at 30, 60. Summary base S50 A40 D30 W20 against a max of 100 each;
// Engine0 level n changes speed by 5n and weight by -3n, the wings' levels add armor n, Armor1 level n armor 10n.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/ComponentsInfo.h"
#include "menu/shell/NeedMoneyPanelController.h"
#include "menu/store/SadwVisual.h"
#include "menu/store/UpgradeAirplaneControl.h"
#include "menu/store/UpgradeSadwController.h"
#include "menu/store/UpgradesCostController.h"
#include "tests/foundation/FoundationFixture.h"

namespace store_test {

namespace Params = ::Game::Airplane::Params;
namespace Components = ::Settings::Game::Models::Airplane::Components;
namespace Upgrades = ::Menu::Settings::Upgrades;
namespace UI = ::Menu::UI::Upgrades;
using Params::AdditionalComponents;
using Params::AirplaneTagName;
using Params::AirplaneType;
using Upgrades::Sadw;

/// Runs `action` and returns the message of what it threw ("" when it threw nothing).
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // Exceptions that do not derive from std::exception pass through, so they fail the calling
        // test instead of looking like an empty message.
        return error.what();
    }
    return "";
}

class StoreFixture : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        auto* manager = Make("Settings")->AddComponent<::Settings::MainSettingsManager>();
        auto asset = std::make_shared<Data::Settings::AirplaneComponentsSettings>();
        // Adds a row for each airplane value from 0 to 7 with both slot lists empty. The asset is
        // filled and assigned before Initialize is called, so the defaults are in place by then.
        for (int type = 0; type <= 7; ++type) asset->datas.push_back({static_cast<AirplaneType>(type), {}, {}});
        manager->defaultAirplanesSettings =
            engine::AssetRef<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings", asset);
        manager->Initialize();
        money = Make("Money")->AddComponent<Money::MoneyUpdateSource>();
        auto* needMoney = Make("NeedMoney");
        needMoneyPanel = Make("Panel", needMoney);
        // The panel starts hidden, so a test that finds it active knows that something opened it.
        needMoneyPanel->SetActive(false);
        needMoney->AddComponent<Menu::NeedMoneyPanelController>()->needMoneyPanel = engine::MakeRef(needMoneyPanel);
        // The tables come before the screen because MakeScreen ends by activating the screen, and
        // its components may then look up prices and summary values.
        MakeTables();
        MakeScreen();
    }

    static Upgrades::ComponentCosts CostRow(AirplaneTagName tag, std::vector<int> prices) {
        Upgrades::ComponentCosts row{tag, AdditionalComponents::Null, {}};
        // Levels count from 1 while the list counts from 0: {30, 60} gives level 1 at 30 and level
        // 2 at 60.
        for (std::size_t i = 0; i < prices.size(); ++i) row.upgradeCost.push_back({static_cast<int>(i) + 1, prices[i]});
        return row;
    }
    static Upgrades::ComponentSadw SadwRow(AirplaneTagName tag, int levels, Sadw perLevel) {
        Upgrades::ComponentSadw row{tag, AdditionalComponents::Null, {}};
        // A level's row holds the whole change against the bare airplane, not the step from the
        // level below. With {5, 0, 0, -3} level 3 becomes {15, 0, 0, -9}, so a summary adds just
        // the row of the fitted level.
        for (int n = 1; n <= levels; ++n)
            row.upgradeSADW.push_back({n, Sadw{perLevel._speed * n, perLevel._armor * n, perLevel._damage * n,
                                               perLevel._wght * n}});
        return row;
    }

    void MakeTables() {
        costs = Make("Costs")->AddComponent<Upgrades::UpgradesCostController>();
        costs->airplaneCosts.push_back({AirplaneType::BF109,
                                        {CostRow(AirplaneTagName::Engine0, {100, 200, 300, 400}),
                                         CostRow(AirplaneTagName::WingLeft, {50, 50, 50, 50}),
                                         CostRow(AirplaneTagName::WingRight, {50, 50, 50, 50}),
                                         CostRow(AirplaneTagName::Armor1, {30, 60})}});
        sadw = Make("Sadw")->AddComponent<Upgrades::UpgradeSadwController>();
        // No maximum may be zero, since the table's start refuses that. A maximum of 100 also
        // keeps expected fills easy to read: a value of 30 is a fill of 0.3.
        sadw->maxSadw = {100, 100, 100, 100};
        sadw->airplaneSADW.push_back({AirplaneType::BF109,
                                      {50, 40, 30, 20},
                                      {SadwRow(AirplaneTagName::Engine0, 4, {5, 0, 0, -3}),
                                       SadwRow(AirplaneTagName::WingLeft, 4, {0, 1, 0, 0}),
                                       SadwRow(AirplaneTagName::WingRight, 4, {0, 1, 0, 0}),
                                       SadwRow(AirplaneTagName::Armor1, 2, {0, 10, 0, 0})}});
    }

    void MakeScreen() {
        screen = Make("Screen");
        // The screen stays inactive while its parts are added, so that its components are not
        // enabled before the airplane, the images and the sliders are assigned.
        screen->SetActive(false);
        uac = screen->AddComponent<UI::UpgradeAirplaneControl>();
        uac->airplane = AirplaneType::BF109;
        auto* visual = screen->AddComponent<UI::UpgradeAirplaneVisual>();
        // The order must match the index order of Sadw (speed, armor, damage, weight), because the
        // tests pair bars[i] with the value at index i.
        for (const char* name : {"Speed", "Armor", "Damage", "Weight"}) {
            auto* bar = Make(name, screen);
            auto* slider = bar->AddComponent<UI::SadwVisual>();
            auto* back = Make("Back", bar)->AddComponent<engine::Image>();
            auto* front = Make("Front", bar)->AddComponent<engine::Image>();
            slider->img_b = engine::Ref<engine::Image>(back);
            slider->img_f = engine::Ref<engine::Image>(front);
            // These are plain pointers to images that belong to the scene, so they must not be
            // used after the screen is destroyed.
            bars.push_back({back, front});
            visual->sliders.emplace_back(slider);
        }
        uac->sadwVisual = engine::Ref<UI::UpgradeAirplaneVisual>(visual);
        screen->SetActive(true);
    }

    /// Buys every level up to `level` of a BF109 slot and fits `fitted` (default: `level`).
    static void Own(AirplaneTagName tag, int level, int fitted = -1) {
        const Components::AirplaneComponentFullInfo slot{AirplaneType::BF109, tag, AdditionalComponents::Null};
        // Levels are bought one at a time from the first one missing. Own(Engine0, 3) on a fresh
        // record writes 1, 2 and 3; a second call with level 3 skips the loop and changes just the
        // fitted level.
        for (int next = Level(tag, Components::PurchasedStatus::Enabled) + 1; next <= level; ++next)
            Components::Extensions::SetNewValue(slot, Components::PurchasedStatus::Enabled, next);
        // A negative argument stands for "fit what was bought", which leaves 0 free to mean that
        // nothing is fitted. The fitted level is written after the purchases, so the level it
        // names is already owned.
        Components::Extensions::SetNewValue(slot, Components::PurchasedStatus::AlreadySet, fitted < 0 ? level : fitted);
    }
    // Reads the saved record directly and not the screen, so tests can tell a real purchase from a
    // change of display. Enabled gives the highest bought level and AlreadySet the fitted one; the
    // fitted one may be lower.
    static int Level(AirplaneTagName tag, Components::PurchasedStatus status) {
        return Components::Extensions::GetValue({AirplaneType::BF109, tag, AdditionalComponents::Null}, status);
    }
    static int Bought(AirplaneTagName tag) { return Level(tag, Components::PurchasedStatus::Enabled); }
    static int Fitted(AirplaneTagName tag) { return Level(tag, Components::PurchasedStatus::AlreadySet); }
    static Components::AirplaneComponentFullInfo Key(AirplaneTagName tag) {
        return {AirplaneType::BF109, tag, AdditionalComponents::Null};
    }

    // One summary bar as the tests see it: the front image shows the value itself, and the back
    // image shows the coloured difference of a preview.
    struct Bar {
        engine::Image* back;
        engine::Image* front;
    };

    // The pointers below are set in SetUp, so a derived fixture that overrides SetUp must call
    // this one before using them.
    Money::MoneyUpdateSource* money = nullptr;
    engine::GameObject* needMoneyPanel = nullptr;
    Upgrades::UpgradesCostController* costs = nullptr;
    Upgrades::UpgradeSadwController* sadw = nullptr;
    engine::GameObject* screen = nullptr;
    UI::UpgradeAirplaneControl* uac = nullptr;
    std::vector<Bar> bars;
};

}  // namespace store_test
