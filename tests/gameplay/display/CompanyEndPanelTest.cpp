/*
 * Tests the panel that closes a company flight: what it pays, what it displays and where its
 * buttons lead. The fixture supplies the flown distances through a callback, the kills through the
 * score manager and the rates through a table, so each expected sum can be worked out by hand.
 * Opening the panel computes the reward, adds it to the money and saves, so a test must set
 * distances and kills before it opens the panel. Money, journal and loaded scenes are then read
 * back to see the effects outside the panel. The bonus tests also step the engine, since an
 * advertisement's reward arrives on a later frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/AirplaneInfo.h"
#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/display/CompanyEndPanel.h"
#include "gameplay/display/EndPanelSources.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/scenario/DestroyScoreManager.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Airplane::Params::AirplaneType;
using Game::Display::CompanyEndPanel;
using Game::Display::CompanyLevelDistances;
using Game::Display::EndPanelSources;
using Game::Params::EnemyTags;
namespace CP = Game::ControlPoints;

// Distances are written in the panel's own unit per kilometre, so the expected pay does not change
// with the scale.
constexpr float kKm = CompanyEndPanel::kUnitsPerKilometre;

class CompanyEndPanelTest : public PanelsFixture {
public:
    void SetUp() override {
        PanelsFixture::SetUp();
        Make("ControlPoints")->AddComponent<CP::ControlPointAggregator>();
        // The flight began at checkpoint 4, the first airdrome of level 2.
        Launch(GameMode::Company, CompanyMode::Base, 4);
        Menu::Settings::GameLoadParams::Settings().airplane = AirplaneType::SPAD_S7;
        MakeLevels();
        kills = Make("Kills")->AddComponent<Game::Scenario::DestroyScoreManager>();
        kills->Initialize();
        // The callback reads the member when the panel asks, so a test can change the distances
        // after SetUp as long as it does so before opening. The arguments are kept to check which
        // level and start were asked for.
        EndPanelSources::SetCompany([this](int level, int start) {
            asked.emplace_back(level, start);
            return distances;
        });

        auto* object = MakeHidden("CompanyPanel");
        panel = object->AddComponent<CompanyEndPanel>();
        panel->type = Game::Modes::GameEndType::Company;
        panel->returnButton = MakeButton("Return", object);
        panel->restartButton = MakeButton("Restart", object);
        panel->bonusButton = MakeButton("Bonus", object);
        // The order fixes the meaning of ShownStatus: 0 is failed, 1 is success and 2 is flew
        // over.
        for (const char* name : {"Failed", "Success", "FlewOver"})
            panel->statusObjects.emplace_back(Make(name, object));
        panel->successfulLandingObject = engine::Ref<engine::GameObject>(Make("CleanLanding", object));
        panel->distanceText = engine::Ref<engine::Text>(MakeText("Distance", object));
        panel->distanceMoneyText = engine::Ref<engine::Text>(MakeText("DistanceMoney", object));
        panel->percentDistanceValueText = engine::Ref<engine::Text>(MakeText("Percent", object));
        panel->currentDistanceSlider =
            engine::Ref<engine::Slider>(Make("Current", object)->AddComponent<engine::Slider>());
        panel->recordDistanceSlider =
            engine::Ref<engine::Slider>(Make("Record", object)->AddComponent<engine::Slider>());
        // Only two tags have a text. Kills with another tag still pay, as the test with a device
        // shows.
        panel->killComponents = {{EnemyTags::Antiaircraft, engine::Ref<engine::Text>(MakeText("Flak", object))},
                                 {EnemyTags::Soldier, engine::Ref<engine::Text>(MakeText("Soldiers", object))}};
        panel->killMoneyText = engine::Ref<engine::Text>(MakeText("KillMoney", object));
        panel->totalMoneyText = engine::Ref<engine::Text>(MakeText("Total", object));
        panel->totalWithBonusValueText = engine::Ref<engine::Text>(MakeText("TotalWithBonus", object));
        panel->appendedBonusValueText = engine::Ref<engine::Text>(MakeText("Appended", object));
        modelParent = Make("ModelPlace", object);
        modelParent->UseTransform<engine::RectTransform>();
        // SPAD_S7 is the airplane flown and stands second, so the panel has to search by type and
        // cannot take the first entry. JU88 is left out on purpose for the test without a model.
        panel->damageModels = {DamageModelFor(AirplaneType::BF109), DamageModelFor(AirplaneType::SPAD_S7)};
        // 5$ a kilometre and 1$ a kill point for the SPAD.
        auto multipliers = std::make_shared<Data::CompanyMoneyMultiplier>();
        // The first entry of each list applies to the SPAD. The different second distance rate, 6,
        // would show up in the sums if the wrong entry were read.
        multipliers->DistanceMultipliers = {5.0f, 6.0f};
        multipliers->KillScoreMultipliers = {1.0f, 1.0f};
        panel->moneyMultipliersData =
            engine::AssetRef<Data::CompanyMoneyMultiplier>(Data::CompanyMoneyMultiplier::kAssetName, multipliers);
        // Starting from 100 lets Earned report the difference. A test that starts from another
        // amount has to read the money directly.
        Money::MoneyUpdateSource::SetCurrentAmount(100);
    }

    Game::Display::DamageModel DamageModelFor(AirplaneType type) {
        Game::Display::DamageModel model;
        model.airplaneType = type;
        // The template is found by the airplane's enum name, which is also the name the shown
        // model is expected to have.
        model.resource.obj = engine::TemplateRef("UI/EndPanelDamageModels/" + Settings::EnumName(type));
        model.resource.TransformInfo.transform = engine::Ref<engine::Transform>(&modelParent->transform());
        model.resource.TransformInfo.position = {12.0f, -7.0f, 0.0f};
        return model;
    }

    // Level 1 holds checkpoints 1 to 3, level 2 checkpoints 4 to 6.
    void MakeLevels() {
        loader = Make("Levels")->AddComponent<Game::Levels::LevelLoadController>();
        for (int level = 0; level < 2; ++level) {
            auto* object = MakeHidden("Level" + std::to_string(level + 1));
            // Level index 0 gives the numbers 1 to 3 and index 1 gives 4 to 6.
            for (int num = 3 * level + 1; num <= 3 * level + 3; ++num) {
                auto* point = MakeHidden("Point" + std::to_string(num), object);
                // The number is assigned while the point is inactive, so it is already in place
                // when the point is switched on.
                point->AddComponent<CP::CheckPointControl>()->m_pointNum = num;
                point->SetActive(true);
                // Points are stored in order from zero, so points[n] is checkpoint n + 1.
                points.push_back(point->GetComponent<CP::CheckPointControl>());
            }
            // The key is one past the level's last checkpoint: 4 for the first level and 7 for the
            // second. Checkpoint 4 therefore belongs to the second level.
            loader->levelsMap.push_back({3 * level + 4, engine::Ref<engine::GameObject>(object)});
        }
        // The loader is initialized only once its map is complete.
        loader->Initialize();
    }

    /// The panel opened on a result; the journal starts empty then.
    void Open(bool success) {
        journal.clear();
        panel->ShowPanel({success, SceneOrder::Menu});
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text.Get()->text; }
    int Earned() const { return Money::MoneyUpdateSource::CurrentAmount() - 100; }
    std::size_t ShownStatus() const {
        // 99 stands for no valid answer. It is returned when no status is shown and also when
        // several are, so a check against 0, 1 or 2 proves that exactly one is visible.
        std::size_t shown = 99, count = 0;
        for (std::size_t i = 0; i < panel->statusObjects.size(); ++i)
            if (panel->statusObjects[i].Get()->activeSelf()) shown = i, ++count;
        return count == 1 ? shown : 99;
    }

    Game::Levels::LevelLoadController* loader = nullptr;
    Game::Scenario::DestroyScoreManager* kills = nullptr;
    std::vector<CP::CheckPointControl*> points;
    CompanyEndPanel* panel = nullptr;
    engine::GameObject* modelParent = nullptr;
    /// The leg 1000 to 7600 of the level.
    CompanyLevelDistances distances{1000.0f, 7600.0f, 1000.0f, 0.0f};
    std::vector<std::pair<int, int>> asked;
};

TEST_F(CompanyEndPanelTest, TheCleanLandingFactorIsASinglePrecisionProductRoundedHalfToEven) {
    struct Case {
        int total;
        int paid;
    };
    // 15 x 1.3f is 19.5 in single precision (20 by halves to even); widened to double first it would be 19.49...
    // and round to 19. 5 x 1.3f and 25 x 1.3f come out as the halves 6.5 and 32.5.
    for (const Case c : {Case{0, 0}, Case{5, 6}, Case{15, 20}, Case{25, 32}, Case{1, 1}, Case{10, 13}}) {
        SCOPED_TRACE(c.total);
        // The rows 5 and 25 tell the rounding rules apart: 6.5 goes to 6 and 32.5 to 32, where
        // rounding halves up would give 7 and 33.
        EXPECT_EQ(CompanyEndPanel::CleanLandingTotal(c.total), c.paid);
    }
}

TEST_F(CompanyEndPanelTest, ACleanLandingPaysTheTotalsFiveFifteenAndTwentyFiveUnderTheFactor) {
    struct Case {
        std::vector<std::pair<EnemyTags, int>> kills;
        int total;
        int paid;
    };
    // One kilometre flown is 5$; n kills of a kind worth s in all count n x s.
    const Case cases[] = {{{}, 5, 6},
                          {{{EnemyTags::Antiaircraft, 10}}, 15, 20},
                          {{{EnemyTags::Soldier, 5}, {EnemyTags::Soldier, 5}}, 25, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        Money::MoneyUpdateSource::SetCurrentAmount(100);
        // Initializing again clears the kills of the previous row, just as the money is put back
        // to 100. Otherwise the rows would add up.
        kills->Initialize();
        for (const auto& [tag, score] : c.kills) kills->IncreaseDestroyScore(tag, score);
        distances.reached = distances.legStart + kKm;
        panel->ShowPanel({true, SceneOrder::Menu});
        EXPECT_EQ(panel->TotalMoney(), c.paid);
        EXPECT_EQ(Earned(), c.paid);
        EXPECT_EQ(TextOf(panel->totalMoneyText), std::to_string(c.paid) + "$");
        EXPECT_EQ(TextOf(panel->distanceText), "1 km");
        EXPECT_EQ(TextOf(panel->distanceMoneyText), "5$");
        // The kill and distance texts show the amounts before the factor. Only the total includes
        // it, so the two parts need not add up to the total on a clean landing.
        EXPECT_EQ(TextOf(panel->killMoneyText), std::to_string(c.total - 5) + "$");
        EXPECT_TRUE(panel->successfulLandingObject.Get()->activeSelf());
        EXPECT_EQ(ShownStatus(), 1u);
    }
    // Level 2 (index 1), started at its first airdrome.
    EXPECT_EQ(asked.front(), (std::pair{1, 0}));
}

TEST_F(CompanyEndPanelTest, TheKillTextsCountEachTagAndTheLeg) {
    kills->IncreaseDestroyScore(EnemyTags::Soldier, 2);
    kills->IncreaseDestroyScore(EnemyTags::Soldier, 2);
    kills->IncreaseDestroyScore(EnemyTags::Soldier, 2);
    // The reached point is 45 % of the leg, or 2970 units past its start, and the record lies at
    // 60 %. The two sliders are expected to show exactly these shares.
    distances.reached = distances.legStart + 0.45f * 6600.0f;
    distances.record = distances.legStart + 0.6f * 6600.0f;
    Open(false);
    EXPECT_EQ(TextOf(panel->killComponents[0].component), "0");
    EXPECT_EQ(TextOf(panel->killComponents[1].component), "3");
    EXPECT_EQ(TextOf(panel->killMoneyText), "18$");  // 3 x 3 x 2
    EXPECT_NEAR(panel->currentDistanceSlider.Get()->value(), 0.45f, 1e-5f);
    EXPECT_NEAR(panel->recordDistanceSlider.Get()->value(), 0.6f, 1e-5f);
    EXPECT_EQ(TextOf(panel->percentDistanceValueText), "45%");
    EXPECT_EQ(ShownStatus(), 0u);
    // A failure pays without the factor: 2.7 km is 13$.
    EXPECT_EQ(Earned(), 13 + 18);
    EXPECT_FALSE(panel->successfulLandingObject.Get()->activeSelf());
}

TEST_F(CompanyEndPanelTest, AFlightEndingBehindItsStartAirdromeEarnsNoDistance) {
    kills->IncreaseDestroyScore(EnemyTags::Device, 4);
    // The flight ends at 1000 - 8000 = -7000, far behind the start of the leg, and the record of 0
    // lies behind it as well. Both shares are held at 0.
    distances.reached = distances.legStart - 8000.0f;
    distances.record = 0.0f;
    // With no money a negative distance reward would take the total below zero, which the money keeper refuses.
    Money::MoneyUpdateSource::SetCurrentAmount(0);
    Open(false);
    EXPECT_EQ(TextOf(panel->distanceMoneyText), "0$");
    // One device kill worth 4 pays 1 x 4$, so the distance adds nothing and takes nothing away.
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 4);
    EXPECT_FLOAT_EQ(panel->currentDistanceSlider.Get()->value(), 0.0f);
    EXPECT_FLOAT_EQ(panel->recordDistanceSlider.Get()->value(), 0.0f);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(journal.back(), "save");
}

TEST_F(CompanyEndPanelTest, ALegOfLengthZeroShowsNoProgress) {
    // Start and end are both 3000, so a share computed as 500 / 0 would not be finite. The panel
    // has to show 0 instead.
    distances = {3000.0f, 3000.0f, 3500.0f, 3500.0f};
    Open(false);
    EXPECT_FLOAT_EQ(panel->currentDistanceSlider.Get()->value(), 0.0f);
    EXPECT_FLOAT_EQ(panel->recordDistanceSlider.Get()->value(), 0.0f);
    EXPECT_EQ(TextOf(panel->percentDistanceValueText), "0%");
    // The reached point lies beyond the end of the leg, yet with no length to fly over the status
    // stays failed.
    EXPECT_EQ(ShownStatus(), 0u);
}

TEST_F(CompanyEndPanelTest, AFailurePastTheNextAirdromeFlewOverAndOffersARestart) {
    distances.reached = distances.legEnd + 500.0f;
    Open(false);
    EXPECT_EQ(ShownStatus(), 2u);
    // The share would be 7100 / 6600, about 1.08, and the slider stops at 1.
    EXPECT_FLOAT_EQ(panel->currentDistanceSlider.Get()->value(), 1.0f);
    ASSERT_TRUE(IsShown(panel->restartButton));
    // Opening has already written to the journal. Clearing it here leaves only what the restart
    // does.
    journal.clear();
    panel->restartButton.button.Get()->Click();
    EXPECT_FALSE(IsShown(panel->restartButton));
    // Saved, then the same launch again; the leave action is not run (the airplane stays as launched).
    EXPECT_EQ(journal, (std::vector<std::string>{"save", "load 1"}));
}

TEST_F(CompanyEndPanelTest, ASuccessHidesTheRestartAndALandingThatDestroyedTheAirplaneIsNotClean) {
    points[4]->WasDestroyedOnLanding = true;  // checkpoint 5, in the level flown
    distances.reached = distances.legStart + 2.0f * kKm;
    Open(true);
    EXPECT_FALSE(IsShown(panel->restartButton));
    EXPECT_EQ(ShownStatus(), 1u);
    EXPECT_FALSE(panel->successfulLandingObject.Get()->activeSelf());
    // Two kilometres pay 10$ without the factor. A clean landing would have paid 13$, so this also
    // shows that the destroyed airplane costs the extra pay and not the success status.
    EXPECT_EQ(Earned(), 10);
}

TEST_F(CompanyEndPanelTest, TheFlownAirplanesDamageModelIsShownAtItsPlace) {
    Open(true);
    auto* model = panel->ShownDamageModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "SPAD_S7");
    EXPECT_EQ(&model->transform().parent()->gameObject(), modelParent);
    auto* rect = dynamic_cast<engine::RectTransform*>(&model->transform());
    ASSERT_NE(rect, nullptr);
    // The model's place comes from the x and y of the position in its entry, applied as an
    // anchored position within the parent.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(12.0f, -7.0f));
}

TEST_F(CompanyEndPanelTest, NoDamageModelForTheAirplaneKeepsThePanelClosedAndUnpaid) {
    Menu::Settings::GameLoadParams::Settings().airplane = AirplaneType::JU88;
    distances.reached = distances.legStart + kKm;
    // The missing model is detected before the panel opens or pays. Failing later would leave the
    // player with money from a panel that never appeared.
    EXPECT_THROW(Open(true), std::runtime_error);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(Earned(), 0);
}

TEST_F(CompanyEndPanelTest, LeavingPreselectsTheHighestAvailableAirplane) {
    using Settings::Game::Models::Airplane::AirplaneInfo;
    // The flight was launched with the SPAD, so finding IL_2 selected afterwards can only come
    // from leaving the panel.
    AirplaneInfo::Get(AirplaneType::IL_2).SetIsAvailable(true);
    Open(true);
    panel->returnButton.button.Get()->Click();
    EXPECT_EQ(Menu::Settings::GameLoadParams::Settings().GetAirplane(), AirplaneInfo::MaxAvailable());
    EXPECT_EQ(Menu::Settings::GameLoadParams::Settings().GetAirplane(), AirplaneType::IL_2);
    EXPECT_EQ(loadedScenes, std::vector<int>{0});
}

TEST_F(CompanyEndPanelTest, TheRewardedBonusPaysTheTotalOnceMoreOnAnAdvertisementsReward) {
    auto* ads = StartAds({Rewarded()});
    distances.reached = distances.legStart + 3.0f * kKm;
    Open(false);
    ASSERT_TRUE(IsShown(panel->bonusButton));
    // The flight failed, so the total is 3 x 5 = 15$ without the factor, and the offer shows it
    // doubled.
    EXPECT_EQ(TextOf(panel->totalWithBonusValueText), "30$");
    panel->bonusButton.button.Get()->Click();
    EXPECT_FALSE(IsShown(panel->bonusButton));
    EXPECT_FALSE(panel->totalWithBonusValueText.Get()->gameObject().activeSelf());
    // The reward comes on a later frame; the close after it pays nothing more, and the offer stays closed.
    EXPECT_EQ(Earned(), 15);
    Step(10);
    EXPECT_EQ(ads->ShowCount(), 1);
    EXPECT_EQ(Earned(), 30);
    EXPECT_EQ(TextOf(panel->appendedBonusValueText), "+15$");
    // Click is called on the hidden button directly, so the panel itself has to ignore it. Neither
    // the money nor the number of advertisements shown may change.
    panel->bonusButton.button.Get()->Click();
    Step(10);
    EXPECT_EQ(Earned(), 30);
    EXPECT_EQ(ads->ShowCount(), 1);
}

TEST_F(CompanyEndPanelTest, ARefusedBonusRequestLeavesTheOfferOpen) {
    distances.reached = distances.legStart + kKm;
    Open(false);
    // No advertisement service has been started, so the request is refused at once. The offer must
    // stay open for another try, with only the 5$ for the kilometre paid.
    panel->bonusButton.button.Get()->Click();
    EXPECT_TRUE(IsShown(panel->bonusButton));
    EXPECT_TRUE(panel->totalWithBonusValueText.Get()->gameObject().activeSelf());
    EXPECT_EQ(Earned(), 5);
}

TEST_F(CompanyEndPanelTest, AnAdvertisementClosedWithoutRewardPaysNoBonus) {
    StartAds({ClosedWithoutReward()});
    distances.reached = distances.legStart + kKm;
    Open(false);
    panel->bonusButton.button.Get()->Click();
    // The frames give the advertisement time to close, so the unchanged 5$ is its outcome and not
    // just a result that has yet to arrive.
    Step(10);
    EXPECT_EQ(Earned(), 5);
    EXPECT_EQ(TextOf(panel->appendedBonusValueText), "");
}

}  // namespace
