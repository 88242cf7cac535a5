/*
 * Checks the shop window against real settings, launch parameters and ad manager objects, with a
 * local ad service whose outcome can be scripted. `SetUp` builds the window as the scene would,
 * and `Start` brings up the ads and then the shop, so a test prepares the record, launch mode or
 * script before calling it. The sections, switches and rewarded offers are then driven by clicks,
 * and results are read from the widgets, the progress record, the launch modifiers and the count
 * of cloud saves.
 */
#include "menu/shop/Shop.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/PreferencesStore.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/AirplaneInfo.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/MainSettingsManager.h"
#include "services/ads/CasAdvertisementManager.h"
#include "services/ads/LocalAdService.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Boosters::Utils::BoosterTypes;
using Game::Params::CompanyMode;
using Game::Params::GameMode;
using Game::Params::GameModifierTypes;
using Menu::UI::BoosterShopGroup;
using Menu::UI::Shop;
using Menu::UI::ShopSection;
using Menu::UI::ShopSectionButton;
using Services::Ads::LocalAdOutcome;
using Services::Ads::LocalAdScriptStep;

// The order matters to the tests: groups are built in this order, so index 2 is `TimeFreeze`, and
// the first entry marks the round in which the offer test starts the shop.
constexpr BoosterTypes kBoosterTypes[] = {BoosterTypes::Rockets, BoosterTypes::ReactiveForce,
                                         BoosterTypes::TimeFreeze};

// A menu with a loaded progress record, a launch holder, the ad manager over the local service, and a shop window
// laid out as the scene does it: five tabs, two money offers, one group per booster type, two toggles per item.
class ShopTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A new preferences store goes in before the settings manager initializes, so a test does
        // not start from progress saved by an earlier one.
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
        settings = Make("MainSettingsManager")->AddComponent<Settings::MainSettingsManager>();
        settings->Initialize();
        settings->DequeueRequests();
        // Saves are counted from here on; tests still compare against a count taken just before
        // the click, because starting the shop could add to it.
        settings->onCloudSave.Connect([this] { ++cloudSaves; });
        launch = Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
        launch->Initialize();

        auto* adRoot = Make("CasAdvertisementManager");
        // The manager is added to an inactive object so that its reference to the service object
        // is set before it is enabled in `Start`.
        adRoot->SetActive(false);
        ads = adRoot->AddComponent<Services::Ads::CasAdvertisementManager>();
        auto* serviceObject = Make("AdService", adRoot);
        service = serviceObject->AddComponent<Services::Ads::LocalAdService>();
        ads->managerAdObject = engine::Ref<engine::GameObject>(serviceObject);

        window = Make("Shop");
        // The window stays inactive while it is wired, so the shop's enable step does not meet
        // empty lists or missing references.
        window->SetActive(false);
        shop = window->AddComponent<Shop>();
        auto table = std::make_shared<Data::RewardedMoneyTable>();
        // Each level holds two amounts, and the shop's ad offer is based on the first: a twentieth
        // of it, so 2000 at level 0 pays 100 and 10000 at level 3 pays 500.
        for (const int amount : {2000, 4000, 6000, 10000}) table->levels.push_back({{amount, amount * 3}});
        shop->rewardedMoneyTable = engine::AssetRef<Data::RewardedMoneyTable>("RewardedMoneyTable", table);

        otherPanel = Make("Hangar");
        // The window is in its own list of panels to close on purpose. After a paid offer the
        // other panel must be closed while the shop itself is still open.
        shop->panelsToClose = {engine::MakeRef(window), engine::MakeRef(otherPanel)};
        for (int i = 0; i < 5; ++i) {
            auto* tabObject = Make("Tab" + std::to_string(i), window);
            tabObject->AddComponent<engine::Button>();
            auto* tab = tabObject->AddComponent<ShopSectionButton>();
            // Tab index and section number are the same, which is why tests can use `tabs[4]` for
            // section 4.
            tab->section = static_cast<ShopSection>(i);
            tab->panel = engine::MakeRef(Make("Panel" + std::to_string(i), window));
            tab->buttonImage = engine::MakeRef(tabObject->AddComponent<engine::Image>());
            tab->enableColor = engine::Color(0, 1, 0);
            tab->disableColor = engine::Color(1, 0, 0);
            tabs.push_back(tab);
            shop->shopSectionButtons.emplace_back(tab);
        }
        for (int i = 0; i < 2; ++i) {
            auto* offer = Make("MoneyOffer" + std::to_string(i), window);
            moneyButtons.push_back(offer->AddComponent<engine::Button>());
            moneyTexts.push_back(Make("Amount", offer)->AddComponent<engine::Text>());
            shop->moneyPerAdsButtons.emplace_back(moneyButtons.back());
            shop->moneyPerAdsTexts.emplace_back(moneyTexts.back());
        }
        for (const auto type : kBoosterTypes) {
            auto* groupObject = Make("Booster" + std::to_string(static_cast<int>(type)), window);
            BoosterShopGroup group;
            group.type = type;
            group.gameObjects = {engine::MakeRef(groupObject)};
            group.countText = engine::MakeRef(Make("Count", groupObject)->AddComponent<engine::Text>());
            // The ad button hangs under the window and not under the group object, so it stays
            // reachable when an inactive booster hides its group.
            group.perAdsButton = engine::MakeRef(Make("PerAds", window)->AddComponent<engine::Button>());
            shop->boosterGroups.push_back(group);
        }
        // Index 0 is the toggle of the single item and index 1 that of the pack; the switch test
        // relies on there being exactly two, taking the partner as `1 - first`.
        jet = {MakeToggle("JetFight"), MakeToggle("JetFightPack")};
        nuclear = {MakeToggle("NuclearBomb"), MakeToggle("NuclearBombPack")};
        shop->jetFightToggle = engine::MakeRef(jet[0]);
        shop->jetFightPackToggle = engine::MakeRef(jet[1]);
        shop->nuclearBombToggle = engine::MakeRef(nuclear[0]);
        shop->nuclearBombPackToggle = engine::MakeRef(nuclear[1]);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The store is replaced after the base teardown, so whatever was saved up to then is not
        // left behind for the next test.
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
    }

    engine::Toggle* MakeToggle(const std::string& name) {
        auto* toggle = Make(name, window)->AddComponent<engine::Toggle>();
        // Counts change events per toggle. A toggle updated silently by the shop keeps its count,
        // which is how the tests tell a silent update from one that raises the event.
        toggle->onValueChanged.AddListener([this, toggle](bool) { ++changes[toggle]; });
        return toggle;
    }

    /// Starts the ad service (a failed start when asked), then the shop, and opens it at `Best`.
    void Start(bool adsStart = true) {
        // The failure flag must be set before `Initialize`, which is what starts the service.
        service->startFails = !adsStart;
        ads->gameObject().SetActive(true);
        ads->Initialize();
        Step(2);
        // Entries from starting the ads, including a failed start, are dropped here so that later
        // log checks cover the shop alone.
        log->Clear();
        // Initialization comes before the first `Open`, and both come after the ads are up, since
        // the offers depend on the ad manager.
        shop->Initialize();
        shop->Open(ShopSection::Best);
    }

    Settings::Game::GameSettings& Progress() { return Settings::MainSettingsManager::GameSettings(); }
    // This is a different settings type from the one in `Progress`: it describes the coming
    // launch, while the other is the player's stored progress.
    Menu::Settings::GameSettings& Launch() { return Menu::Settings::GameLoadParams::Settings(); }
    int Count(BoosterTypes type) { return Progress().boostersInfo.GetBoosterModel(type)->Count(); }
    const BoosterShopGroup& Group(BoosterTypes type) {
        for (const auto& group : shop->boosterGroups)
            if (group.type == type) return group;
        // Throwing makes a missing group fail the test with an error, as there is no group a
        // reference could be returned to.
        throw std::logic_error("no group");
    }
    bool MoneyButtonsShown() const {
        for (auto* button : moneyButtons)
            if (!button->gameObject().activeSelf()) return false;
        return true;
    }
    // Not the opposite of `MoneyButtonsShown`: with one button shown and one hidden both return
    // false, so a half-finished switch fails either check.
    bool MoneyButtonsHidden() const {
        for (auto* button : moneyButtons)
            if (button->gameObject().activeSelf()) return false;
        return true;
    }
    /// Frames until the ad service has nothing shown any more (at most `limit`).
    void StepUntilAdEnded(int limit = 50) {
        // The limit keeps an advertisement that does not end from hanging the test. The two extra
        // frames let the end of the showing reach the shop before anything is checked.
        for (int i = 0; i < limit && service->IsShowing(); ++i) Step();
        Step(2);
    }
    void MakeHighestAvailable(int level) {
        // The bound is inclusive, so level 3 makes types 0 to 3 available and the highest
        // available one picks the entry in the money table.
        for (int i = 0; i <= level; ++i)
            Settings::Game::Models::Airplane::AirplaneInfo::Get(static_cast<Game::Airplane::Params::AirplaneType>(i))
                .SetIsAvailable(true);
    }

    Settings::MainSettingsManager* settings = nullptr;
    Menu::Settings::GameLoadParams* launch = nullptr;
    Services::Ads::CasAdvertisementManager* ads = nullptr;
    Services::Ads::LocalAdService* service = nullptr;
    engine::GameObject* window = nullptr;
    engine::GameObject* otherPanel = nullptr;
    Shop* shop = nullptr;
    std::vector<ShopSectionButton*> tabs;
    std::vector<engine::Button*> moneyButtons;
    std::vector<engine::Text*> moneyTexts;
    std::vector<engine::Toggle*> jet;
    std::vector<engine::Toggle*> nuclear;
    std::map<engine::Toggle*, int> changes;
    int cloudSaves = 0;
};

// ---- sections ----

TEST_F(ShopTest, OpeningASectionShowsOnlyItsPanelAndLocksItsTab) {
    Start();
    // `Start` has already opened the window, so it is hidden here to show that `Open` brings it
    // back.
    window->SetActive(false);
    shop->Open(ShopSection::Boosters);
    EXPECT_TRUE(window->activeSelf());
    for (auto* tab : tabs) {
        const bool open = tab->section == ShopSection::Boosters;
        SCOPED_TRACE(static_cast<int>(tab->section));
        EXPECT_EQ(tab->panel.Get()->activeSelf(), open);
        // The tab of the open section cannot be clicked again until another section is opened.
        EXPECT_EQ(tab->button.Get()->interactable, !open);
        EXPECT_EQ(tab->buttonImage.Get()->color, open ? tab->enableColor : tab->disableColor);
    }

    // A click on another tab opens it through the shop.
    tabs[1]->button.Get()->Click();
    EXPECT_TRUE(tabs[1]->panel.Get()->activeSelf());
    EXPECT_FALSE(tabs[3]->panel.Get()->activeSelf());
    EXPECT_TRUE(tabs[3]->button.Get()->interactable);
}

TEST_F(ShopTest, TheNumberedFormOpensTheSameSectionAndRefusesANumberWithoutOne) {
    Start();
    shop->Open(4);
    // A valid section is opened first, because a refused number must leave that panel in place and
    // not close the shop or fall back to the first tab.
    EXPECT_TRUE(tabs[4]->panel.Get()->activeSelf());
    for (const int wrong : {-1, 5}) {
        shop->Open(wrong);
        EXPECT_TRUE(tabs[4]->panel.Get()->activeSelf()) << wrong;
    }
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "has no section 5"));
}

// ---- switches ----

struct SwitchCase {
    const char* name;
    GameMode mode;
    CompanyMode company;
    bool jetTaken;      // the launch takes the jet in this mode
    bool nuclearTaken;  // the launch takes the nuclear bombs in this mode
};

class ShopSwitchTest : public ShopTest, public testing::WithParamInterface<SwitchCase> {};

// Every switch, by either of its toggles, against the launch's mode: the player's choice is stored and shown on both
// toggles, but the launch modifier holds only where that mode takes the item.
TEST_P(ShopSwitchTest, AModifierHoldsOnlyWhereTheModeTakesTheItem) {
    const auto& c = GetParam();
    // Mode and story are set before `Start` so that the shop sees them from its first opening.
    Launch().gameMode = c.mode;
    Launch().storyMode = Menu::Settings::StoryMode(c.company, 1);
    Start();
    for (const bool jetFighter : {true, false}) {
        // Either toggle of the pair is tried as the one the player touches, since the other has to
        // follow in both directions.
        for (const std::size_t first : {0u, 1u}) {
            SCOPED_TRACE(std::string(jetFighter ? "jet" : "nuclear") + " toggle " + std::to_string(first));
            auto& toggles = jetFighter ? jet : nuclear;
            const auto modifier = jetFighter ? GameModifierTypes::JetFighter : GameModifierTypes::NuclearBombs;
            const bool taken = jetFighter ? c.jetTaken : c.nuclearTaken;
            auto isActive = [&] {
                return jetFighter ? Progress().playerInfo.jetFighterInfo.IsActive()
                                  : Progress().playerInfo.nuclearBombInfo.IsActive();
            };
            auto* other = toggles[1 - first];
            // The count is taken before the change, as earlier rounds have already raised events
            // on this toggle.
            const int otherChanges = changes[other];

            toggles[first]->set_isOn(true);
            EXPECT_TRUE(isActive());
            EXPECT_TRUE(other->isOn());
            EXPECT_EQ(changes[other], otherChanges) << "the other toggle follows without a change event";
            // Choice and modifier may differ: in `Free` mode the jet is stored as active and both
            // toggles show it, yet the modifier stays false because that mode does not take it.
            EXPECT_EQ(Launch().Modifiers()[modifier], taken);

            // Switching off also returns the item to its starting state, so the next round's
            // switch on is a real change and raises an event.
            toggles[first]->set_isOn(false);
            EXPECT_FALSE(isActive());
            EXPECT_FALSE(other->isOn());
            EXPECT_FALSE(Launch().Modifiers()[modifier]);
        }
    }
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ShopSwitchTest,
    testing::Values(SwitchCase{"CompanyBase", GameMode::Company, CompanyMode::Base, true, true},
                    SwitchCase{"CompanyTutorial", GameMode::Company, CompanyMode::Tutorial, true, true},
                    SwitchCase{"Airfight", GameMode::Airfight, CompanyMode::Null, true, true},
                    SwitchCase{"Free", GameMode::Free, CompanyMode::Null, false, true},
                    SwitchCase{"AntiAirCraft", GameMode::AntiAirCraft, CompanyMode::Null, false, false},
                    SwitchCase{"Constructor", GameMode::Constructor, CompanyMode::Null, false, false},
                    SwitchCase{"PilotSchool", GameMode::PilotSchool, CompanyMode::Null, false, false}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(ShopTest, ASwitchOfAnUnavailableItemDoesNotStayOn) {
    // A default-constructed record stands for an item the player does not have available.
    Progress().playerInfo.nuclearBombInfo = Settings::Game::Models::NuclearBombInfo();
    // `Airfight` takes the nuclear bombs, so the refusal can be put down to the missing item and
    // not to the mode.
    Launch().gameMode = GameMode::Airfight;
    Start();
    nuclear[1]->set_isOn(true);
    EXPECT_FALSE(nuclear[1]->isOn());
    EXPECT_FALSE(nuclear[0]->isOn());
    EXPECT_FALSE(Progress().playerInfo.nuclearBombInfo.IsActive());
    EXPECT_FALSE(Launch().Modifiers()[GameModifierTypes::NuclearBombs]);
}

TEST_F(ShopTest, OpeningShowsTheStoredSwitchesCountsAndMoneyAmount) {
    auto& boosters = Progress().boostersInfo;
    boosters.GetBoosterModel(BoosterTypes::Rockets)->SetCount(4);
    boosters.GetBoosterModel(BoosterTypes::ReactiveForce)->SetCount(7);
    boosters.GetBoosterModel(BoosterTypes::TimeFreeze)->SetCount(9);
    MakeHighestAvailable(3);
    Start();
    window->SetActive(false);
    // A marker text shows which labels the reopening writes; the label of an inactive booster
    // keeps it.
    for (const auto type : kBoosterTypes) Group(type).countText.Get()->text = "untouched";
    // The record is changed directly while the window is closed, so the toggles are out of date
    // until the shop reads the record again.
    Progress().playerInfo.jetFighterInfo.SetIsActive(true);
    Progress().playerInfo.nuclearBombInfo.SetIsActive(false);
    // The window is switched on without calling `Open`, which shows that the refresh belongs to
    // the enable step.
    window->SetActive(true);

    for (const auto type : kBoosterTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        const bool active = boosters.IsBoosterActive(type);
        EXPECT_EQ(Group(type).gameObjects[0].Get()->activeSelf(), active);
        EXPECT_EQ(Group(type).countText.Get()->text, active ? "x " + std::to_string(Count(type)) : "untouched");
    }
    EXPECT_TRUE(jet[0]->isOn() && jet[1]->isOn());
    EXPECT_FALSE(nuclear[0]->isOn() || nuclear[1]->isOn());
    // Showing stored values must not raise change events; otherwise merely opening the shop would
    // run the switch handlers as if the player had clicked.
    EXPECT_EQ(changes[jet[0]] + changes[jet[1]] + changes[nuclear[0]] + changes[nuclear[1]], 0);
    // Level 3 pays a twentieth of 10000.
    for (auto* text : moneyTexts) EXPECT_EQ(text->text, "+500$");
}

TEST_F(ShopTest, TheMoneyAmountIsGroupedWithApostrophes) {
    // The table shrinks to a single level, so type 5 lies beyond its end and falls back to that
    // level. A twentieth of 24680000 is 1234000, grouped as 1'234'000.
    shop->rewardedMoneyTable.Get()->levels = {{{24'680'000}}};
    MakeHighestAvailable(5);  // above the table: its last level
    Start();
    EXPECT_EQ(moneyTexts[0]->text, "+1'234'000$");
}

TEST_F(ShopTest, ABoosterTypeWithoutItsGroupIsASceneErrorNamingIt) {
    // Index 2 is the group of `TimeFreeze`, the type the error message has to name together with
    // the path of the shop object.
    shop->boosterGroups.erase(shop->boosterGroups.begin() + 2);
    try {
        Start();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("TimeFreeze"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("/Shop"), std::string::npos) << error.what();
    }
}

// ---- rewarded offers ----

struct OfferCase {
    const char* name;
    bool adsStart;
    LocalAdOutcome outcome;
    // Tells whether a reward is expected. It is kept apart from the outcome because a service that
    // did not start pays nothing, even with a rewarding script.
    bool paid;
};

class ShopOfferTest : public ShopTest, public testing::WithParamInterface<OfferCase> {
protected:
    void Script() {
        const auto& c = GetParam();
        // The reward comes a few frames before the close, so the test sees the buttons still hidden in between.
        service->script = {LocalAdScriptStep{c.outcome, 3, 4, "No fill"}};
    }
};

TEST_P(ShopOfferTest, MoneyIsPaidOnceForARewardAndTheButtonsComeBackAtTheEnd) {
    const auto& c = GetParam();
    Script();
    MakeHighestAvailable(3);
    Start(c.adsStart);
    // Read after `Start`, so the comparison covers the offer alone and not anything done while
    // loading.
    const int before = Money::MoneyUpdateSource::CurrentAmount();
    const int savesBefore = cloudSaves;

    moneyButtons[1]->Click();
    if (c.adsStart) {
        Step();
        // The buttons go away while the advertisement runs, so the offer cannot be asked for
        // twice.
        EXPECT_TRUE(MoneyButtonsHidden());
        if (c.paid) {
            // Four frames have passed since the click. The money must already be there, because it
            // is paid on the reward and does not wait for the close.
            Step(3);  // the reward has come, the close has not
            EXPECT_TRUE(MoneyButtonsHidden());
            EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), before + 500);
        }
        StepUntilAdEnded();
    }
    EXPECT_TRUE(MoneyButtonsShown());
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), before + (c.paid ? 500 : 0));
    // The money source and the player's record must agree, as a payment that reached one of them
    // alone would be lost or shown wrongly.
    EXPECT_EQ(Progress().playerInfo.Money(), before + (c.paid ? 500 : 0));
    // A paid offer asks for exactly one cloud save, and an unpaid one asks for none.
    EXPECT_EQ(cloudSaves - savesBefore, c.paid ? 1 : 0);
    // Payment closes the other listed panel; a failed or skipped advertisement leaves it as it
    // was.
    EXPECT_EQ(otherPanel->activeSelf(), !c.paid);
    EXPECT_TRUE(window->activeSelf());
}

TEST_P(ShopOfferTest, ABoosterIsCountedOnceForARewardAndItsButtonComesBackAtTheEnd) {
    const auto& c = GetParam();
    for (const auto type : kBoosterTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        Script();
        // The service and shop are started in the first round alone and stay up for the other
        // types; the script is refilled for each round.
        if (type == kBoosterTypes[0]) Start(c.adsStart);
        // A paid round closes this panel, so it is opened again or the check at the end of the
        // next round would prove nothing.
        otherPanel->SetActive(true);
        const int before = Count(type);
        const int savesBefore = cloudSaves;
        auto* button = Group(type).perAdsButton.Get();

        button->Click();
        if (c.adsStart) {
            Step();
            EXPECT_FALSE(button->gameObject().activeSelf());
            if (c.paid) {
                Step(3);
                EXPECT_FALSE(button->gameObject().activeSelf());
                EXPECT_EQ(Count(type), before + 1);
            }
            StepUntilAdEnded();
        }
        EXPECT_TRUE(button->gameObject().activeSelf());
        // An inactive type is still paid: only its group stays hidden.
        EXPECT_EQ(Count(type), before + (c.paid ? 1 : 0));
        if (c.paid) {
            EXPECT_EQ(Group(type).countText.Get()->text, "x " + std::to_string(before + 1));
        }
        EXPECT_EQ(cloudSaves - savesBefore, c.paid ? 1 : 0);
        EXPECT_EQ(otherPanel->activeSelf(), !c.paid);
        for (const auto other : kBoosterTypes) {
            // The other boosters' offers must be on show at the end, whichever button was used.
            if (other != type) {
                EXPECT_TRUE(Group(other).perAdsButton.Get()->gameObject().activeSelf());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShopOfferTest,
    testing::Values(OfferCase{"RewardThenClose", true, LocalAdOutcome::RewardThenClose, true},
                    OfferCase{"CloseWithoutReward", true, LocalAdOutcome::CloseWithoutReward, false},
                    OfferCase{"FailToShow", true, LocalAdOutcome::FailToShow, false},
                    OfferCase{"ServiceNotStarted", false, LocalAdOutcome::RewardThenClose, false}),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(ShopTest, AnOfferAskedAgainWhileItsAdvertisementRunsCannotBeClicked) {
    Start();  // no script: the overlay waits for its buttons
    moneyButtons[0]->Click();
    // No frame passes between the three clicks, so the offer has to be blocked as soon as the
    // first click is handled. The block covers both money buttons, which is why a single showing
    // is counted.
    moneyButtons[0]->Click();
    moneyButtons[1]->Click();
    EXPECT_EQ(service->ShowCount(), 1);
    const int before = Money::MoneyUpdateSource::CurrentAmount();
    service->PressReward();
    StepUntilAdEnded();
    // One reward is paid for three clicks. No airplane was made available here, so the first level
    // applies: a twentieth of 2000 is 100.
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), before + 100);
    EXPECT_TRUE(MoneyButtonsShown());
}

}  // namespace
