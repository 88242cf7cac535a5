/*
 * Drives the panel that offers boosters before a flight, from the decision to open it to the
 * handover of the chosen boosters to the airplane. The fixture builds the panel, its cards and the
 * explanation cards by hand, and sets the stock in the shared game settings that the panel reads.
 * A choice on a card passes through the continue button, then waits until the airplane reports
 * itself loaded, and ends in a callback that the fixture records. Explanations run beside this and
 * are closed by taps, one after another. Because several of these steps happen on later frames,
 * the tests step the engine between an action and its checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "aircraft/boosters/BoosterSources.h"
#include "aircraft/boosters/BoostersController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/ui/EventData.h"
#include "foundation/settings/RecordJson.h"
#include "gameplay/display/BoosterStartPanel.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Boosters::Utils::BoosterTypes;
using Game::Display::BoosterStartObject;
using Game::Display::BoosterStartPanel;
using Game::Display::BoosterTutorialPanel;
using Hub = Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;

class BoosterStartPanelTest : public PanelsFixture {
public:
    void SetUp() override {
        PanelsFixture::SetUp();
        Launch(GameMode::Company, CompanyMode::Base, 4);
        // Every booster offered: reactive force without stock, two rockets, one time freeze already explained.
        SetBoosters(R"({"flightsToActivate": 0, "_activeBoosters": [0, 1, 2]})");
        // The stock is set after the settings text is loaded, giving one card without stock, one
        // with two and one with a single booster whose explanation has already been seen.
        Model(BoosterTypes::ReactiveForce).SetCount(0);
        Model(BoosterTypes::Rockets).SetCount(2);
        Model(BoosterTypes::TimeFreeze).SetCount(1);
        Model(BoosterTypes::TimeFreeze).SetTutorialShown(true);
        Game::Boosters::BoosterSources::SetButtons(
            [this](BoosterTypes type, std::function<void()> action) { buttons[type] = static_cast<bool>(action); });

        // The object starts hidden, so a test that finds it active knows that Initialize opened
        // it.
        auto* object = MakeHidden("BoosterPick");
        panel = object->AddComponent<BoosterStartPanel>();
        continueButton = Make("Continue", object)->AddComponent<engine::Button>();
        panel->continueButton = engine::Ref<engine::Button>(continueButton);
        for (const char* name : {"Start", "StartWithBoosters"})
            panel->startButtonTexts.emplace_back(Make(name, &continueButton->gameObject()));
        // Text 0 is for starting without a booster and text 1 for starting with one. They begin in
        // the state for no choice, and selecting a card swaps them.
        panel->startButtonTexts[1].Get()->SetActive(false);
        panel->adviceObject = engine::Ref<engine::GameObject>(MakeHidden("Advice", object));
        panel->reactiveBoosterStartObject =
            engine::Ref<BoosterStartObject>(MakeCard(BoosterTypes::ReactiveForce, object));
        panel->rocketsBoosterStartObject = engine::Ref<BoosterStartObject>(MakeCard(BoosterTypes::Rockets, object));
        panel->timeFreezeStartObject = engine::Ref<BoosterStartObject>(MakeCard(BoosterTypes::TimeFreeze, object));
        // The explanation cards are made without the panel as parent, so they can stay visible
        // once the panel has been hidden.
        panel->reactiveForceTutorialPanel =
            engine::Ref<BoosterTutorialPanel>(MakeExplanation(BoosterTypes::ReactiveForce));
        panel->rocketsTutorialPanel = engine::Ref<BoosterTutorialPanel>(MakeExplanation(BoosterTypes::Rockets));
        panel->freezeTimeTutorialPanel = engine::Ref<BoosterTutorialPanel>(MakeExplanation(BoosterTypes::TimeFreeze));
    }

    static void SetBoosters(const char* text) {
        Settings::Json::FromText(text, Settings::MainSettingsManager::GameSettings().boostersInfo);
    }
    // The reference leads into the shared settings, so a count set through it is what the panel
    // sees. The pointer is dereferenced unchecked, so the type must have a model.
    static Settings::Game::Models::BaseBoosterModel& Model(BoosterTypes type) {
        return *Settings::MainSettingsManager::GameSettings().boostersInfo.GetBoosterModel(type);
    }
    BoosterStartObject* MakeCard(BoosterTypes type, engine::GameObject* parent) {
        auto* object = Make("Card" + Settings::EnumName(type), parent);
        auto* card = object->AddComponent<BoosterStartObject>();
        card->type = type;
        card->countText = engine::Ref<engine::Text>(MakeText("Count", object));
        card->selectButton = engine::Ref<engine::Button>(Make("Select", object)->AddComponent<engine::Button>());
        // The image sits on the button's own object, and its color is what the test for missing
        // stock compares with the disabled color.
        card->selectButtonImage =
            engine::Ref<engine::Image>(card->selectButton.Get()->gameObject().AddComponent<engine::Image>());
        // The advertisement button starts hidden, so seeing it later proves that the card turned
        // it on.
        card->advertisementButton =
            engine::Ref<engine::Button>(MakeHidden("Advertisement", object)->AddComponent<engine::Button>());
        return card;
    }
    BoosterTutorialPanel* MakeExplanation(BoosterTypes type) {
        auto* card = MakeHidden("Explanation" + Settings::EnumName(type))->AddComponent<BoosterTutorialPanel>();
        card->type = type;
        return card;
    }
    /// The panel as its initializer leaves it, after its first frame.
    void Show() {
        panel->Initialize();
        // The frame after Initialize belongs to showing the panel: the tests read the cards only
        // after it.
        Step();
    }
    BoosterStartObject* Card(BoosterTypes type) const {
        switch (type) {
            case BoosterTypes::ReactiveForce:
                return panel->reactiveBoosterStartObject.Get();
            case BoosterTypes::Rockets:
                return panel->rocketsBoosterStartObject.Get();
            // Time freeze is the default branch, so a booster type added later would silently get
            // its card here. Explanation below works the same way.
            default:
                return panel->timeFreezeStartObject.Get();
        }
    }
    BoosterTutorialPanel* Explanation(BoosterTypes type) const {
        switch (type) {
            case BoosterTypes::ReactiveForce:
                return panel->reactiveForceTutorialPanel.Get();
            case BoosterTypes::Rockets:
                return panel->rocketsTutorialPanel.Get();
            default:
                return panel->freezeTimeTutorialPanel.Get();
        }
    }
    /// The explanation cards shown now.
    std::vector<BoosterTypes> ShownExplanations() const {
        // The result follows the fixed order of this loop, not the order in which the cards
        // opened. Comparing it with a list of one type also proves that the other two are hidden.
        std::vector<BoosterTypes> shown;
        for (const auto type : {BoosterTypes::ReactiveForce, BoosterTypes::Rockets, BoosterTypes::TimeFreeze})
            if (Explanation(type)->gameObject().activeSelf()) shown.push_back(type);
        return shown;
    }
    static void Tap(BoosterTutorialPanel* card) {
        engine::PointerEventData data;
        card->OnPointerClick(data);
    }
    /// A player airplane with a boosters controller, loaded.
    void LoadAirplane() {
        auto* airplane = Make("Airplane");
        // The hub is initialized before the boosters controller is added beneath it, and the
        // loaded flag comes last, since that flag is what the waiting panel acts on.
        airplane->AddComponent<Hub>()->Initialize();
        Make("Boosters", airplane)->AddComponent<Game::Boosters::BoostersController>();
        Hub::SetIsLoaded(true);
    }

    BoosterStartPanel* panel = nullptr;
    engine::Button* continueButton = nullptr;
    std::map<BoosterTypes, bool> buttons;
};

TEST_F(BoosterStartPanelTest, OnlyABaseOrLevelSelectionCompanyFlightShowsThePickOrCountsTowardsIt) {
    // Three flights have to be counted down before the pick appears, which leaves room to see
    // which launches count.
    SetBoosters(R"({"flightsToActivate": 3, "_activeBoosters": [0]})");
    struct Case {
        GameMode mode;
        CompanyMode company;
        bool eligible;
    };
    const Case cases[] = {
        {GameMode::Company, CompanyMode::Base, true},      {GameMode::Company, CompanyMode::LevelSelection, true},
        {GameMode::Company, CompanyMode::Tutorial, false}, {GameMode::Company, CompanyMode::Hardmode, false},
        {GameMode::Airfight, CompanyMode::Null, false},    {GameMode::Free, CompanyMode::Base, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Settings::EnumName(c.mode) + " " + Settings::EnumName(c.company));
        Launch(c.mode, c.company, 2);
        EXPECT_EQ(BoosterStartPanel::CheckMode(), c.eligible);
    }
    // The tutorial is marked as completed, and a tutorial launch must still leave the count at 3.
    Menu::Settings::GameSettings::CompanyModeInfo().SetIsTutorialCompleted(true);
    // This is a reference to the live settings, so the later checks see each countdown without
    // fetching it again.
    const auto& boosters = Settings::MainSettingsManager::GameSettings().boostersInfo;
    Launch(GameMode::Company, CompanyMode::Tutorial, 2);
    panel->Initialize();
    EXPECT_EQ(boosters.FlightsToActivate(), 3);
    Launch(GameMode::Company, CompanyMode::Base, 2);
    // Two eligible launches take the count from 3 to 1 and the panel stays hidden. The third one
    // below opens it.
    panel->Initialize();
    panel->Initialize();
    EXPECT_EQ(boosters.FlightsToActivate(), 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    panel->Initialize();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // This panel has no sort id to give, and asking for one throws instead of returning a made-up
    // value.
    EXPECT_THROW(panel->SortId(), std::logic_error);
}

TEST_F(BoosterStartPanelTest, CardsShowTheStockAndOfferAnAdvertisementWithoutIt) {
    // Id 2 is left out of the active list, and the time freeze card is the one expected to be
    // hidden.
    SetBoosters(R"({"flightsToActivate": 0, "_activeBoosters": [1, 0]})");
    Model(BoosterTypes::Rockets).SetCount(2);
    Show();
    EXPECT_FALSE(Card(BoosterTypes::TimeFreeze)->gameObject().activeSelf()) << "not offered to this player";
    EXPECT_EQ(Card(BoosterTypes::Rockets)->countText.Get()->text, "x 2");
    EXPECT_TRUE(Card(BoosterTypes::Rockets)->selectButton.Get()->interactable);
    auto* empty = Card(BoosterTypes::ReactiveForce);
    EXPECT_EQ(empty->countText.Get()->text, "x 0");
    // Without stock the card cannot be selected directly: the select button is disabled and the
    // advertisement becomes the way to get the booster.
    EXPECT_FALSE(empty->selectButton.Get()->interactable);
    EXPECT_TRUE(empty->advertisementButton.Get()->gameObject().activeSelf());
    EXPECT_EQ(empty->selectButtonImage.Get()->color, empty->disableSelectColor);
    EXPECT_TRUE(panel->adviceObject.Get()->activeSelf());
}

TEST_F(BoosterStartPanelTest, SelectingChoosesTheBoosterAndTheAirplaneGetsItOnceLoaded) {
    Show();
    auto* rockets = Card(BoosterTypes::Rockets);
    rockets->selectButton.Get()->Click();
    EXPECT_TRUE(rockets->IsActive());
    // The card shows the stock less the one just chosen, 2 - 1, while the stored count stays at 2
    // until the booster is used.
    EXPECT_EQ(rockets->countText.Get()->text, "x 1");
    EXPECT_EQ(Model(BoosterTypes::Rockets).Count(), 2) << "lowered only when used in flight";
    // Disabling the button after the choice keeps a second tap from choosing the same booster
    // again.
    EXPECT_FALSE(rockets->selectButton.Get()->interactable);
    EXPECT_FALSE(panel->startButtonTexts[0].Get()->activeSelf());
    EXPECT_TRUE(panel->startButtonTexts[1].Get()->activeSelf());

    continueButton->Click();
    // Continue has been clicked, but the panel stays open and hands nothing over for as long as
    // the airplane is not loaded. Three frames show that it really waits.
    Step(3);
    EXPECT_TRUE(buttons.empty()) << "the airplane has not loaded";
    EXPECT_TRUE(panel->gameObject().activeSelf());
    LoadAirplane();
    Step(2);
    // All three types are handed over, and only the chosen one carries an action.
    EXPECT_EQ(buttons, (std::map<BoosterTypes, bool>{{BoosterTypes::ReactiveForce, false},
                                                     {BoosterTypes::Rockets, true},
                                                     {BoosterTypes::TimeFreeze, false}}));
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // The explanation goes on after the panel closed.
    EXPECT_EQ(ShownExplanations(), std::vector<BoosterTypes>{BoosterTypes::Rockets});
    // The tap both closes the card and records the explanation as seen, which keeps it from coming
    // back on a later flight.
    Tap(Explanation(BoosterTypes::Rockets));
    EXPECT_TRUE(ShownExplanations().empty());
    EXPECT_TRUE(Model(BoosterTypes::Rockets).TutorialShown());
}

TEST_F(BoosterStartPanelTest, ABoosterWithoutStockIsEarnedByARewardOnALaterFrame) {
    StartAds({Rewarded()});
    Show();
    auto* reactive = Card(BoosterTypes::ReactiveForce);
    reactive->advertisementButton.Get()->Click();
    // The click only requests the advertisement. The booster must not be active before the reward
    // arrives, which the ten frames below allow for.
    EXPECT_FALSE(reactive->IsActive());
    Step(10);
    EXPECT_TRUE(reactive->IsActive());
    EXPECT_FALSE(reactive->advertisementButton.Get()->gameObject().activeSelf());
    // The reward raises the stored stock from 0 to 1 and selects the card at once, with no further
    // tap.
    EXPECT_EQ(Model(BoosterTypes::ReactiveForce).Count(), 1);
    EXPECT_TRUE(panel->AnyBoosterChosen());
}

TEST_F(BoosterStartPanelTest, ARefusedOrUnrewardedAdvertisementLeavesTheCardAsItWas) {
    Show();
    auto* reactive = Card(BoosterTypes::ReactiveForce);
    reactive->advertisementButton.Get()->Click();  // no advertisement service has started: refused
    StartAds({ClosedWithoutReward()});
    // The second request is accepted but closes without a reward. Both kinds of failure must leave
    // the card able to ask again, so the button is still expected to be shown.
    reactive->advertisementButton.Get()->Click();
    Step(10);
    EXPECT_FALSE(reactive->IsActive());
    EXPECT_TRUE(reactive->advertisementButton.Get()->gameObject().activeSelf());
    EXPECT_FALSE(reactive->selectButton.Get()->interactable);
    EXPECT_EQ(Model(BoosterTypes::ReactiveForce).Count(), 0);
    EXPECT_FALSE(panel->AnyBoosterChosen());
}

TEST_F(BoosterStartPanelTest, ContinuingWithoutAChoiceClosesThePickAndNothingElse) {
    Show();
    // The airplane is loaded beforehand, so an empty map at the end comes from the missing choice
    // and not from waiting for the airplane.
    LoadAirplane();
    continueButton->Click();
    Step(3);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(buttons.empty());
    EXPECT_TRUE(ShownExplanations().empty());
}

TEST_F(BoosterStartPanelTest, ExplanationsComeOneAtATimeInTheirOrderAndSkipTheExplainedOnes) {
    StartAds({Rewarded()});
    Show();
    // Chosen in the other order: rockets, time freeze (explained before), then reactive force by a reward.
    Card(BoosterTypes::Rockets)->selectButton.Get()->Click();
    Card(BoosterTypes::TimeFreeze)->selectButton.Get()->Click();
    // The reward needs frames to arrive. Continuing before it would leave reactive force out of
    // the chosen boosters.
    Card(BoosterTypes::ReactiveForce)->advertisementButton.Get()->Click();
    Step(10);
    continueButton->Click();
    // No airplane is loaded in this test and no frame has passed since the click, so the
    // explanations do not wait for the handover. Reactive force comes first although it was chosen
    // last.
    EXPECT_EQ(ShownExplanations(), std::vector<BoosterTypes>{BoosterTypes::ReactiveForce});
    Tap(Explanation(BoosterTypes::ReactiveForce));
    EXPECT_TRUE(Model(BoosterTypes::ReactiveForce).TutorialShown());
    EXPECT_FALSE(Model(BoosterTypes::Rockets).TutorialShown());
    // Closing one card opens the next straight away. Rockets was not marked as explained while it
    // waited, as the check above shows.
    EXPECT_EQ(ShownExplanations(), std::vector<BoosterTypes>{BoosterTypes::Rockets});
    Tap(Explanation(BoosterTypes::Rockets));
    Tap(Explanation(BoosterTypes::Rockets));  // a card completes once
    EXPECT_TRUE(ShownExplanations().empty());
    EXPECT_TRUE(Model(BoosterTypes::Rockets).TutorialShown());
}

}  // namespace
