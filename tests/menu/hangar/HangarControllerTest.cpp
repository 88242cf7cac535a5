/*
 * Runs the whole hangar screen, with its panels, arrows, navigation buttons, information views,
 * money offer and shop advert, through openings and closings. A test builds a closed hangar with
 * MakeHangar, adjusts the launch data, the money or the player's record, and then calls Open,
 * because the hangar reads these when it is switched on. From there the tests click real buttons
 * and look at which objects are active, which trigger an animator took and what was saved. Closing
 * is done by switching the hangar object off, and several tests reopen it to show that nothing
 * from the previous visit lingers.
 */
#include "menu/hangar/HangarController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventManager.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/AirplaneInfo.h"
#include "menu/hangar/AirplaneInfoButton.h"
#include "menu/hangar/AirplaneSwitchButton.h"
#include "menu/hangar/HangarNavigationButton.h"
#include "menu/hangar/HangarShopButton.h"
#include "menu/hangar/ShopAttractionController.h"
#include "menu/shop/ShopSectionButton.h"
#include "menu/shell/NeedMoneyPanelController.h"
#include "menu/store/IconProgressContainer.h"
#include "tests/menu/hangar/HangarFixture.h"

namespace {
using Game::Params::CompanyMode;
using Game::Params::GameMode;
using Menu::NavigationType;
using Menu::UI::Hangar::AirplaneInfoButton;
using Menu::UI::Hangar::AirplaneSwitchButton;
using Menu::UI::Hangar::HangarController;
using Menu::UI::Hangar::HangarNavigationButton;
using AirplaneType = Game::Airplane::Params::AirplaneType;
using AirplaneInfo = Settings::Game::Models::Airplane::AirplaneInfo;

// The choices a hangar is opened with. Tests name just the fields they change, and designated
// initializers must follow the declaration order, so reordering the fields breaks those calls.
struct Launching {
    GameMode mode = GameMode::Company;
    CompanyMode companyMode = CompanyMode::Base;
    AirplaneType airplane = AirplaneType::SPAD_S7;
    bool jet = false;
    int checkpoint = 10;  // up to PE2 open
};

// MakeHangar fills the pointers below and Open brings the hangar to life. A test that needs
// several hangars calls Restart before building each further one.
class HangarControllerTest : public menu_testing::HangarFixture {
public:
    /// A closed hangar with its eight panels, both arrows, a forward and a back button of `buttonsMode`, a forward
    /// information button with one view per airplane, the money offer and the selection animator.
    void MakeHangar(const Launching& l, GameMode buttonsMode = GameMode::Company) {
        Use({.checkpoint = l.checkpoint});
        Launch().gameMode = l.mode;
        Launch().storyMode = Menu::Settings::StoryMode(l.companyMode, l.checkpoint);
        Launch().airplane = l.airplane;
        // The jet is made both available and active, and the launch airplane is left as it is, so
        // a test can see that the jet takes its place.
        if (l.jet) {
            record->playerInfo.jetFighterInfo.SetIsAvailable(true);
            record->playerInfo.jetFighterInfo.SetIsActive(true);
        }
        hangarObject = Make("Hangar");
        // While the hangar is off, its children can be built and wired in any order, since nothing
        // below it is enabled before Open.
        hangarObject->SetActive(false);
        hangar = hangarObject->AddComponent<HangarController>();
        // The panels are not registered here: the hangar receives them through its own list and
        // has to make them known itself.
        MakePanels(hangarObject, /*registerThem=*/false);
        for (auto& parts : panels) hangar->airplaneNavigationPanels.emplace_back(parts.panel);
        left = MakeArrow("Left", -1);
        right = MakeArrow("Right", 1);
        forward = MakeNavigation("Forward", NavigationType::Forward, buttonsMode, flight);
        forwardNavigation = forward->gameObject().GetComponent<HangarNavigationButton>();
        back = MakeNavigation("Back", NavigationType::Back, buttonsMode, previous);

        auto* infoObject = Make("Info", hangarObject);
        infoButton = infoObject->AddComponent<engine::Button>();
        info = infoObject->AddComponent<AirplaneInfoButton>();
        info->initializeAtStart = true;
        // The views are indexed by the airplane's number, so views[2] is the one for BF109.
        for (int i = 0; i < 7; ++i) {  // the jet has no information view
            auto* view = Make("View" + std::to_string(i));
            view->SetActive(false);
            info->EnableObjects.emplace_back(view);
            views.push_back(view);
        }
        ui = Make("Ui", hangarObject)->AddComponent<engine::CanvasGroup>();
        hangar->uiCanvasGroup = ui;

        auto* selection = Make("Selection", hangarObject);
        selectionAnimator = selection->AddComponent<engine::Animator>();
        // The states carry the names of the triggers that lead to them, so the current state tells
        // which trigger fired last, and Initial means none has.
        selectionAnimator->controller = engine::AssetRef<engine::AnimatorController>(
            "Selection", menu_testing::TriggerNamingController({"Wrong", "Correct"}, "Initial", 1.0f));
        hangar->planeSelectionAnimator = selectionAnimator;

        // The offer, the tutorial and the targets of the navigation buttons are made outside the
        // hangar object, so closing the hangar does not hide them by itself.
        offerPanel = Make("Offer");
        offerPanel->SetActive(false);
        offerButton = Make("Buy", offerPanel)->AddComponent<engine::Button>();
        offerText = Make("Cost", offerPanel)->AddComponent<engine::Text>();
        hangar->airplanePurchasePanel = engine::Ref<engine::GameObject>(offerPanel);
        hangar->airplanePurchaseButton = offerButton;
        hangar->airplanePurchaseCostText = offerText;

        tutorial = Make("Tutorial");
        tutorial->SetActive(false);
        hangar->tutorialPanel = engine::Ref<engine::GameObject>(tutorial);

        auto* needMoney = Make("NeedMoney");
        needMoneyPanel = Make("NeedMoneyPanel", needMoney);
        needMoneyPanel->SetActive(false);
        // The controller sits on an active holder and only the panel below it starts off, so the
        // panel's own active flag shows whether it was opened.
        needMoney->AddComponent<Menu::NeedMoneyPanelController>()->needMoneyPanel =
            engine::Ref<engine::GameObject>(needMoneyPanel);
    }
    void Open() {
        hangarObject->SetActive(true);
        Step();
    }
    // The arrow needs no inactive object of its own, because the hangar above it is off. The
    // button is returned so that tests go through a real click and the wiring behind it.
    engine::Button* MakeArrow(const char* name, int increment) {
        auto* object = Make(name, hangarObject);
        auto* button = object->AddComponent<engine::Button>();
        object->AddComponent<engine::CanvasGroup>();
        object->AddComponent<AirplaneSwitchButton>()->incrementValue = increment;
        return button;
    }
    // The target is handed back through the reference parameter. It starts off, so its active flag
    // tells whether a click on the button had an effect.
    engine::Button* MakeNavigation(const char* name, NavigationType type, GameMode mode, engine::GameObject*& target) {
        auto* object = Make(name, hangarObject);
        auto* button = object->AddComponent<engine::Button>();
        auto* navigation = object->AddComponent<HangarNavigationButton>();
        navigation->Type = type;
        navigation->gameMode = mode;
        navigation->initializeAtStart = false;  // the hangar wires them
        target = Make(std::string(name) + "Target");
        target->SetActive(false);
        navigation->EnableObjects.emplace_back(target);
        return button;
    }
    void Restart() override {
        // MakeHangar appends to this list while it overwrites the other pointers. Without
        // clearing, views[2] would still point to a view of the previous hangar.
        views.clear();
        HangarFixture::Restart();
    }
    std::string Selection() const { return selectionAnimator->currentStateName(0); }

    engine::GameObject* hangarObject = nullptr;
    HangarController* hangar = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    engine::Button* forward = nullptr;
    HangarNavigationButton* forwardNavigation = nullptr;
    engine::Button* back = nullptr;
    engine::GameObject* flight = nullptr;
    engine::GameObject* previous = nullptr;
    AirplaneInfoButton* info = nullptr;
    engine::Button* infoButton = nullptr;
    std::vector<engine::GameObject*> views;
    engine::CanvasGroup* ui = nullptr;
    engine::Animator* selectionAnimator = nullptr;
    engine::GameObject* offerPanel = nullptr;
    engine::Button* offerButton = nullptr;
    engine::Text* offerText = nullptr;
    engine::GameObject* tutorial = nullptr;
    engine::GameObject* needMoneyPanel = nullptr;
};

TEST_F(HangarControllerTest, OpeningShowsTheLaunchAirplaneAndWiresOnlyTheButtonsOfItsMode) {
    MakeHangar({.mode = GameMode::Airfight, .airplane = AirplaneType::IL_2}, GameMode::Company);
    Open();
    EXPECT_TRUE(PanelOf(AirplaneType::IL_2).panel->gameObject().activeSelf());
    EXPECT_FALSE(PanelOf(AirplaneType::SPAD_S7).panel->gameObject().activeSelf());
    EXPECT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), AirplaneType::IL_2);
    // The click is sent straight to the button, so the result depends on the wiring and not on
    // whether the player could see it.
    forward->Click();  // a company button in the air-fight hangar is not wired
    EXPECT_FALSE(flight->activeSelf());
}

TEST_F(HangarControllerTest, OnlyTheLaunchModesRowOfButtonsIsShownAtEachOpening) {
    MakeHangar({.mode = GameMode::Airfight, .airplane = AirplaneType::IL_2}, GameMode::Company);
    Open();
    EXPECT_FALSE(forward->gameObject().activeSelf());
    EXPECT_FALSE(back->gameObject().activeSelf());

    hangarObject->SetActive(false);
    // The launch mode is changed while the hangar is closed, so the second opening must choose the
    // buttons afresh and turn on those the first one hid.
    Launch().gameMode = GameMode::Company;  // the company's entry chosen meanwhile
    Open();
    ASSERT_TRUE(forward->gameObject().activeSelf());
    EXPECT_TRUE(back->gameObject().activeSelf());
    forward->Click();
    EXPECT_TRUE(flight->activeSelf());
}

// A panel that slid out stays active with its alpha at 0. Opening must therefore restore the alpha
// as well, since activating a panel that is already active would leave it invisible.
TEST_F(HangarControllerTest, ALaunchAirplaneSlidOutOnAnEarlierVisitIsSeenAtTheNextOpening) {
    MakeHangar({.airplane = AirplaneType::SPAD_S7});
    Open();
    right->Click();
    right->Click();  // on BF109
    Advance(1.0f);
    left->Click();
    left->Click();  // back on SPAD_S7: BF109 slid out and stays on, hidden
    Advance(1.0f);
    // Guards the starting point: if BF109 were still visible here, the checks after reopening
    // would prove nothing.
    ASSERT_FLOAT_EQ(PanelOf(AirplaneType::BF109).navigation->alpha, 0.0f);
    hangarObject->SetActive(false);
    Launch().airplane = AirplaneType::BF109;  // a mode button wrote the airplane meanwhile
    Open();
    auto& parts = PanelOf(AirplaneType::BF109);
    EXPECT_TRUE(parts.panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(parts.navigation->alpha, 1.0f);
    EXPECT_FALSE(PanelOf(AirplaneType::SPAD_S7).panel->gameObject().activeSelf());
}

TEST_F(HangarControllerTest, TheFirstEntryShowsTheTutorialOnce) {
    MakeHangar({});
    record->firstRunInfo = Settings::Game::Models::FirstRunInfo::New();
    Open();
    EXPECT_TRUE(tutorial->activeSelf());
    // The cleared flag is saved in the player's record, and it is what keeps the tutorial from
    // showing at a later entry.
    EXPECT_FALSE(record->firstRunInfo.IsFirstHangarEntry());
}

TEST_F(HangarControllerTest, ASwitchAboveTheOpenAirplanesIsWrongOnceAndBackIsCorrectOnce) {
    struct Case {
        Launching launch;
        std::vector<std::string> selection;  // after each click of the right arrow, from SPAD_S7 to B29
    };
    const std::string wrong = "Wrong", correct = "Correct", initial = "Initial";
    // Checkpoint 10 opens SPAD_S7 to PE2.
    const Case cases[] = {
        {{.mode = GameMode::Company, .companyMode = CompanyMode::Base},
         {initial, initial, initial, wrong, wrong, wrong}},
        {{.mode = GameMode::Company, .companyMode = CompanyMode::Hardmode},
         {initial, initial, initial, wrong, wrong, wrong}},
        {{.mode = GameMode::Company, .companyMode = CompanyMode::LevelSelection},
         {initial, initial, initial, initial, initial, initial}},
        {{.mode = GameMode::Airfight, .companyMode = CompanyMode::Null},
         {initial, initial, initial, initial, initial, initial}},
        {{.mode = GameMode::Free, .companyMode = CompanyMode::Null},
         {initial, initial, initial, initial, initial, initial}},
    };
    for (const auto& c : cases) {
        // Joins both modes in one number, so a failure message tells the cases apart.
        SCOPED_TRACE(static_cast<int>(c.launch.mode) * 10 + static_cast<int>(c.launch.companyMode));
        Restart();
        MakeHangar(c.launch, c.launch.mode);
        Open();
        std::vector<std::string> seen;
        // Six clicks lead from SPAD_S7, number 0, to B29, number 6. With checkpoint 10 the limited
        // modes allow up to PE2, number 3, so the fourth click is the first to give Wrong.
        for (int i = 0; i < 6; ++i) {
            right->Click();
            Step();
            seen.push_back(Selection());
            // Click i lands on airplane i + 1, because the walk starts at number 0.
            const auto shown = static_cast<AirplaneType>(i + 1);
            // Wrong is the only expected state that means a closed airplane; then both its store
            // and the information button must refuse input.
            const bool available = c.selection[i] != wrong;
            EXPECT_EQ(PanelOf(shown).upgrade->interactable, available) << i;
            EXPECT_EQ(infoButton->interactable, available) << i;
        }
        EXPECT_EQ(seen, c.selection);
        if (c.selection.back() == wrong) {
            // Three steps down from B29 reach PE2, the highest open airplane, and that turns Wrong
            // into Correct.
            for (int i = 0; i < 3; ++i) left->Click();
            Step();
            EXPECT_EQ(Selection(), correct);
            EXPECT_TRUE(PanelOf(AirplaneType::PE2).upgrade->interactable);
        }
    }
}

TEST_F(HangarControllerTest, WithTheJetOnOnlyTheJetIsAvailableAndBackLeavesAtOnce) {
    MakeHangar({.mode = GameMode::Airfight, .airplane = AirplaneType::BF109, .jet = true}, GameMode::Airfight);
    Open();
    EXPECT_TRUE(PanelOf(AirplaneType::JetFight).panel->gameObject().activeSelf());
    EXPECT_FALSE(PanelOf(AirplaneType::BF109).panel->gameObject().activeSelf());
    EXPECT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), AirplaneType::JetFight);
    // Both arrows are hidden for the jet, and clicking them anyway must not change the selection.
    left->Click();
    right->Click();
    EXPECT_EQ(AirplaneSwitchButton::SelectedAirplaneType(), AirplaneType::JetFight);
    // Seen through the hangar, a propeller airplane is not available with the jet switched on.
    hangar->OnAirplaneChanged(AirplaneType::BF109);
    Step();
    EXPECT_EQ(Selection(), "Wrong");
    hangar->OnAirplaneChanged(AirplaneType::JetFight);
    // The jet is what the hangar was opened with, so there is no other airplane to slide back to,
    // and the previous screen appears without waiting.
    back->Click();
    EXPECT_TRUE(previous->activeSelf());
    EXPECT_FALSE(HangarNavigationButton::BackButtonLocked());
}

TEST_F(HangarControllerTest, ClosingDisposesTheWiringAndReopeningWiresItOnce) {
    MakeHangar({.airplane = AirplaneType::IL_2});
    Open();
    hangarObject->SetActive(false);
    Open();
    int runs = 0;
    // The action is queued after the second opening. One run for one click shows that no wiring
    // from the first opening is left to handle the click again.
    forwardNavigation->EnqueueAction([&] { ++runs; });
    forward->Click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(flight->activeSelf());
    EXPECT_EQ(Launch().GetAirplane(), AirplaneType::IL_2);

    // Closed again, the button must be unwired: the click leaves the counter at 1.
    hangarObject->SetActive(false);
    forward->Click();
    EXPECT_EQ(runs, 1);
}

TEST_F(HangarControllerTest, ClosingTheHangarClosesTheStoresProgressGroups) {
    MakeHangar({});
    // The store is not a child of the hangar, so the closing hangar has to reach the progress
    // group itself; switching off its own children would not touch it.
    auto* store = Make("Store");
    // The store starts invisible so that the alpha of 1 at the end can be seen as the work of the
    // closing.
    store->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    auto* groupObject = Make("Group", store);
    auto* view = Make("View", groupObject);
    groupObject->AddComponent<Menu::UI::Upgrades::IconProgressContainer>()->container =
        engine::Ref<engine::GameObject>(view);
    hangarObject->SetActive(true);  // no frame: the group has no icons to start with
    hangarObject->SetActive(false);
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FLOAT_EQ(store->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(HangarControllerTest, TheAdvertisedSectionIsWhereTheShopButtonOpensTheShop) {
    MakeHangar({});
    auto* advertObject = Make("Advert", hangarObject);
    auto* advert = advertObject->AddComponent<Menu::UI::Hangar::ShopAttractionController>();
    auto* advertGroup = advertObject->AddComponent<engine::CanvasGroup>();
    advert->canvasGroup = advertGroup;
    // Fun is the single section that can be advertised, and it is not the one the shop opens by
    // default, so the two outcomes can be told apart.
    advert->attractObjects.push_back({Menu::UI::ShopSection::Fun, engine::Ref<engine::GameObject>(Make("Fun", advertObject))});
    hangar->attractionController = advert;

    auto* shopObject = Make("Shop");
    shopObject->SetActive(false);
    auto* shop = shopObject->AddComponent<Menu::UI::Shop>();
    std::vector<engine::GameObject*> sectionPanels;
    // The order fixes the indexes used below: sectionPanels[0] belongs to Best and
    // sectionPanels[1] to Fun.
    for (auto section : {Menu::UI::ShopSection::Best, Menu::UI::ShopSection::Fun}) {
        auto* tab = Make("Tab", shopObject);
        tab->AddComponent<engine::Button>();
        auto* sectionButton = tab->AddComponent<Menu::UI::ShopSectionButton>();
        sectionButton->section = section;
        sectionPanels.push_back(Make("Panel", shopObject));
        sectionButton->panel = engine::Ref<engine::GameObject>(sectionPanels.back());
        shop->shopSectionButtons.emplace_back(sectionButton);
    }
    auto* shopButtonObject = Make("ShopButton", hangarObject);
    auto* shopButton = shopButtonObject->AddComponent<engine::Button>();
    auto* hangarShop = shopButtonObject->AddComponent<Menu::UI::Hangar::HangarShopButton>();
    hangarShop->Type = NavigationType::Back;
    hangarShop->initializeAtStart = false;
    hangarShop->shop = shop;

    // The first two openings never advertise: the shop opens at Best.
    for (int opening = 0; opening < 2; ++opening) {
        Open();
        EXPECT_FLOAT_EQ(advertGroup->alpha, 0.0f);
        shopButton->Click();
        EXPECT_TRUE(shopObject->activeSelf() && sectionPanels[0]->activeSelf());
        shopObject->SetActive(false);
        hangarObject->SetActive(false);
    }
    bool advertised = false;
    // The test does not fix which opening brings the advert. It tries the third to the twelfth and
    // stops at the first one that does, checking each time that the shop opens at Fun exactly when
    // the advert is visible.
    for (int opening = 2; opening < 12 && !advertised; ++opening) {
        Open();
        // Read before the shop button is clicked, so that it describes what the player saw when
        // choosing the shop.
        advertised = advertGroup->alpha == 1.0f;
        shopButton->Click();
        EXPECT_EQ(sectionPanels[1]->activeSelf(), advertised);
        shopObject->SetActive(false);
        hangarObject->SetActive(false);
    }
    EXPECT_TRUE(advertised) << "an advert is due by the twelfth opening";
}

// Leaving takes two clicks on Back after browsing: the first returns to the launch airplane, the
// second goes to the previous screen.
TEST_F(HangarControllerTest, BackAfterBrowsingSlidesToTheLaunchAirplaneThenLeaves) {
    MakeHangar({.airplane = AirplaneType::SPAD_S7});
    Open();
    for (int i = 0; i < 3; ++i) right->Click();
    Step();
    // Three steps up led to PE2, so this click slides straight down to SPAD_S7: it enters from the
    // left while PE2 leaves to the right, with no stops in between.
    back->Click();
    Step();
    EXPECT_EQ(PanelOf(AirplaneType::SPAD_S7).LastTrigger(), "AppearLeft");
    EXPECT_EQ(PanelOf(AirplaneType::PE2).LastTrigger(), "DisappearRight");
    back->Click();
    // The previous screen does not open with the click: it is still off after 0.8 and on by 0.9.
    // Both waits are needed to catch a change in the delay in either direction.
    Advance(0.8f);
    EXPECT_FALSE(previous->activeSelf());
    Advance(0.1f);
    EXPECT_TRUE(previous->activeSelf());
    EXPECT_EQ(Launch().GetAirplane(), AirplaneType::SPAD_S7);
}

TEST_F(HangarControllerTest, TheInformationViewHidesTheControlsAndTheUpgradePanel) {
    MakeHangar({.airplane = AirplaneType::BF109});
    Open();
    auto& parts = PanelOf(AirplaneType::BF109);
    // An unusual alpha shows that closing the view restores the remembered value; a plain reset to
    // 1 would fail the last check.
    parts.upgrade->alpha = 0.6f;
    infoButton->Click();
    EXPECT_TRUE(views[2]->activeSelf());
    EXPECT_FLOAT_EQ(ui->alpha, 0.0f);
    EXPECT_FALSE(ui->interactable);
    EXPECT_FALSE(ui->blocksRaycasts);
    EXPECT_FLOAT_EQ(parts.upgrade->alpha, 0.0f);

    auto* closeObject = Make("Close", hangarObject);
    auto* closeButton = closeObject->AddComponent<engine::Button>();
    // The close button is added while the hangar is already open, so a frame passes before it is
    // clicked. It gets its airplane by hand, and the view to turn off is the one opened above.
    auto* close = closeObject->AddComponent<AirplaneInfoButton>();
    close->Type = NavigationType::Back;
    close->airplaneType = AirplaneType::BF109;
    close->DisableObjects.emplace_back(views[2]);
    Step();
    closeButton->Click();
    EXPECT_FALSE(views[2]->activeSelf());
    EXPECT_FLOAT_EQ(ui->alpha, 1.0f);
    EXPECT_FLOAT_EQ(parts.upgrade->alpha, 0.6f);
}

TEST_F(HangarControllerTest, AnAirplaneWithoutAnInformationViewIsAnErrorNamingIt) {
    MakeHangar({.mode = GameMode::Airfight, .airplane = AirplaneType::BF109});
    Open();
    // The arrows stop at B29, so the jet is reached by raising the event directly. There are just
    // seven views, and none of them is for the jet.
    Core::EventManager::RaiseEvent(Core::EventType::HangarAirplaneSwitch, {AirplaneType::JetFight});
    try {
        info->Invoke();
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("JetFight"), std::string::npos) << error.what();
    }
}

// The price is six tenths of the money held at opening, rounded down: 99 gives 59.4 and so 59, and
// 1 gives 0.6 and so 0. A price of 0 is still an offer and still buys the airplane.
TEST_F(HangarControllerTest, TheMoneyOfferCostsSixTenthsAndMarksTheAirplaneBought) {
    struct Case {
        int money;
        int price;
        const char* text;
    };
    const Case cases[] = {{1000, 600, "600$"}, {1, 0, "0$"}, {99, 59, "59$"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        Restart();
        MakeHangar({});
        // The amount is set before opening because the offer is worked out at that moment.
        Money::MoneyUpdateSource::SetCurrentAmount(c.money);
        Open();
        EXPECT_EQ(hangar->offeredPrice(), c.price);
        EXPECT_TRUE(offerPanel->activeSelf());
        EXPECT_EQ(offerText->text, c.text);
        offerButton->Click();
        EXPECT_TRUE(AirplaneInfo::Get(AirplaneType::PE2).IsPurchased());
        EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), c.money - c.price);
        // Bought: the next opening makes no offer.
        hangarObject->SetActive(false);
        // Turned off by hand so that the check after reopening shows whether the new opening
        // turned it on again.
        offerPanel->SetActive(false);
        Open();
        // -1 stands for no offer, which keeps it distinct from a real price of 0.
        EXPECT_EQ(hangar->offeredPrice(), -1);
        EXPECT_FALSE(offerPanel->activeSelf());
    }
}

TEST_F(HangarControllerTest, TheOfferKeepsOnlyTheLatestOpeningsAction) {
    MakeHangar({});
    Money::MoneyUpdateSource::SetCurrentAmount(1000);
    Open();
    hangarObject->SetActive(false);
    Open();
    // Both openings offered at 600. With 700 a single purchase leaves 100, while a second action
    // left on the button would meet too little money and bring up the panel checked below.
    Money::MoneyUpdateSource::SetCurrentAmount(700);
    offerButton->Click();
    EXPECT_TRUE(AirplaneInfo::Get(AirplaneType::PE2).IsPurchased());
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 100);
    EXPECT_FALSE(needMoneyPanel->activeSelf());
}

// The price stays at the 600 worked out at opening and is not adapted to the 500 left at the
// click. The purchase is refused as a whole: no money is taken and the airplane stays unbought.
TEST_F(HangarControllerTest, MoneyThatShrankSinceTheOfferBuysNothingAndOpensTheNeedMoneyPanel) {
    MakeHangar({});
    Money::MoneyUpdateSource::SetCurrentAmount(1000);
    Open();
    Money::MoneyUpdateSource::SetCurrentAmount(500);
    offerButton->Click();
    EXPECT_FALSE(AirplaneInfo::Get(AirplaneType::PE2).IsPurchased());
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 500);
    EXPECT_TRUE(needMoneyPanel->activeSelf());
}

// With the same 1000 a base company hangar offers at 600, so here the mode alone is the reason for
// having no offer.
TEST_F(HangarControllerTest, NoOfferOutsideTheLimitedCompany) {
    for (const auto& l : {Launching{.mode = GameMode::Airfight, .companyMode = CompanyMode::Null},
                          Launching{.mode = GameMode::Company, .companyMode = CompanyMode::LevelSelection}}) {
        Restart();
        MakeHangar(l, l.mode);
        Money::MoneyUpdateSource::SetCurrentAmount(1000);
        Open();
        EXPECT_EQ(hangar->offeredPrice(), -1);
        EXPECT_FALSE(offerPanel->activeSelf());
    }
}

}  // namespace
