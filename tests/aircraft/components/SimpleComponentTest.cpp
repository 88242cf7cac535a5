/*
 * Tests the damage model of the bots: which stage a change of hit points selects, when its handler
 * runs, and what less_30 does to the engine. The selection takes the last stage in the array that
 * qualifies and was not selected before, and records its index. A hit on the armor only prepares
 * the handler, which runs in a later Step. Most bots come from templates; the engine-loss test
 * builds its own so that it can set the roll.
 */
#include "aircraft/components/SimpleComponent.h"

#include <gtest/gtest.h>

#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/platform/Random.h"
#include "tests/aircraft/controllers/BotFixture.h"

namespace {

using namespace Game::Airplane::Components;
using Game::Airplane::Controls::Controllers::FX_Types;
using Game::Airplane::Controls::Controllers::SimpleAirplaneController;
using Game::Fight::Armor::SimpleArmorController;

/// A damage model whose engine-loss roll the test sets.
class RolledSimpleComponent : public SimpleComponent {
public:
    float roll = 0.0f;

protected:
    // Replaces the roll of the model, so less_30 has a known outcome in the test.
    float EngineLossRoll() const override { return roll; }
};

class SimpleComponentTest : public bots_test::BotFixture {};

TEST_F(SimpleComponentTest, TheLastQualifyingStageInArrayOrderIsSelectedOnce) {
    WriteTemplate("Bots/Reversed", [] {
        std::string json = bots_test::BotTemplate("SimpleAirplaneController");
        const std::string forward =
            R"([{"procedurename": "less_30", "critical_value": 0.3}, {"procedurename": "full_0", "critical_value": 0}])";
        // The searched text has to match the template exactly: without a match, find returns npos
        // and replace throws std::out_of_range.
        json.replace(json.find(forward), forward.size(),
                     R"([{"procedurename": "full_0", "critical_value": 0}, {"procedurename": "less_30", "critical_value": 0.3}])");
        return json;
    }());
    struct Case {
        const char* path;
        std::vector<std::pair<int, std::string>> hits;  // hit points after the change, the selected handler
    };
    const Case cases[] = {
        {"Bots/Friend", {{60, "EMPTY_FUNCTION"}, {30, "less_30"}, {20, "EMPTY_FUNCTION"}, {0, "full_0"},
                         {0, "EMPTY_FUNCTION"}}},
        // Array order decides, not the thresholds: straight to 0 selects less_30, the next change full_0.
        {"Bots/Reversed", {{0, "less_30"}, {0, "full_0"}, {0, "EMPTY_FUNCTION"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto* bot = Spawn(c.path);
        Step();
        auto* model = bot->GetComponent<SimpleComponent>();
        EXPECT_EQ(model->MaxHp(), 100.0f);
        // Calls the selection directly, without a hit on the armor. For the friend bot, 30 of 100
        // already meets the threshold 0.3, and 20 then gives EMPTY_FUNCTION because less_30 is
        // used up.
        for (const auto& [hp, handler] : c.hits) {
            SCOPED_TRACE(hp);
            EXPECT_EQ(model->FindDamageAfterEffectFunction(hp), handler);
            EXPECT_FLOAT_EQ(model->Percent(), hp / 100.0f);
        }
        // Both stages have been selected by now, whatever their order in the array, so both
        // indexes are recorded.
        EXPECT_TRUE(model->LastIndex().Contains(0));
        EXPECT_TRUE(model->LastIndex().Contains(1));
        runtime->Destroy(bot);
        Step();
    }
}

TEST_F(SimpleComponentTest, BindingReportsAFullEngineAndHandlersRunAfterTheHit) {
    engine::Random::InitState(1);
    auto* bot = Spawn("Bots/Friend");
    auto* controller = bot->GetComponent<SimpleAirplaneController>();
    // Half force is set before the first Step, so the 1 read afterwards has to come from the
    // report at binding and not from a starting value.
    controller->OnEngineForceChange(0.5f);
    Step();
    EXPECT_EQ(controller->EngineForce(), 1.0f);
    // 75 off 100 leaves 0.25, which selects less_30. Nothing is invoked until the Step, and only
    // the first effect is checked because the roll may add another.
    bot->GetComponentInChildren<SimpleArmorController>()->DecreaseHp(75);
    EXPECT_TRUE(fx->invoked.empty());
    Step();
    ASSERT_FALSE(fx->invoked.empty());
    EXPECT_EQ(fx->invoked.front(), FX_Types::Fire);
}

TEST_F(SimpleComponentTest, OnlyARollAboveSevenTenthsLosesTheEngine) {
    struct Case {
        float roll;
        bool lost;
    };
    // 0.7 itself keeps the engine and 0.7001 loses it, so the comparison is strict.
    for (const Case c : {Case{0.0f, false}, Case{0.7f, false}, Case{0.7001f, true}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.roll);
        auto* bot = Make("Bot");
        bot->AddComponent<Game::Airplane::Controls::Controllers::SimpleAirplaneControlHelper>();
        auto* effects = Make("Effects", bot)->AddComponent<bots_test::StubFx>();
        auto* model = bot->AddComponent<RolledSimpleComponent>();
        std::vector<float> factors;
        model->onEngineForceChange.Connect([&factors](float value) { factors.push_back(value); });
        model->roll = c.roll;
        Step();
        // Called directly, so the bot needs neither an armor nor stages. Fire comes in both
        // outcomes; a lost engine adds FuelExplosion and one report of the factor 0.1.
        model->less_30();
        const std::vector<FX_Types> expected =
            c.lost ? std::vector<FX_Types>{FX_Types::Fire, FX_Types::FuelExplosion} : std::vector<FX_Types>{FX_Types::Fire};
        EXPECT_EQ(effects->invoked, expected);
        EXPECT_EQ(factors, c.lost ? std::vector<float>{0.1f} : std::vector<float>{});
        runtime->Destroy(bot);
        Step();
    }
}

}  // namespace
