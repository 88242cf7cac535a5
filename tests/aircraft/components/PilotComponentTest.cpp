// The pilot: alive until a stage, an instant kill or a missing or empty armor kills him; dead until a repair.
#include <gtest/gtest.h>

#include "aircraft/components/PilotComponent.h"
#include "engine/platform/Random.h"
#include "tests/aircraft/components/PartFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Components::BaseComponent;
using Game::Airplane::Components::PilotComponent;

const char* kPilot = R"({"_component_tag": "Pilot", "infos": [
    {"procedurename": "less_70", "critical_value": 0.7, "damageTextID": "PilotHit"},
    {"procedurename": "full_0", "critical_value": 0, "damageTextID": "PilotKilled"}]})";

class PilotComponentTest : public PartFixture {};

TEST_F(PilotComponentTest, LessThan70KillsWhenTheRollIsAtMostTheDeathChance) {
    struct Case {
        float chanceOverRoll;  // deathChance - roll
        bool killed;
    };
    for (const Case c : {Case{0.0f, true}, Case{0.01f, true}, Case{-0.01f, false}}) {
        SCOPED_TRACE(c.chanceOverRoll);
        BaseComponent::Clear();
        damageTexts.clear();
        auto* pilot = Part<PilotComponent>("Pilot", kPilot);
        engine::Random::InitState(7);
        const float roll = engine::Random::Value();
        engine::Random::InitState(7);
        pilot->deathChance = roll + c.chanceOverRoll;
        Hit(pilot, 40);  // 0.6: less_70
        Step();          // the kill's own stage change, when there was one
        EXPECT_EQ(PilotComponent::IsAlive(), !c.killed);
        EXPECT_EQ(PilotComponent::MainControlValue(), c.killed ? 0 : 1);
        EXPECT_EQ(ArmorOf(pilot)->Hp(), c.killed ? 0 : 60);
        // A kill shows the pending less_70 stage at once and then the full_0 stage the emptied armor selected.
        const std::vector<std::string> expected =
            c.killed ? std::vector<std::string>{"PilotHit", "PilotKilled"} : std::vector<std::string>{"PilotHit"};
        EXPECT_EQ(damageTexts, expected);
        runtime->Destroy(&pilot->gameObject());
        Step();
    }
}

TEST_F(PilotComponentTest, InstantKillEmptiesTheArmorAndARepairRevives) {
    auto* pilot = Part<PilotComponent>("Pilot", kPilot);
    PilotComponent::InstantKill();
    EXPECT_FALSE(PilotComponent::IsAlive());
    EXPECT_EQ(ArmorOf(pilot)->Hp(), 0);
    EXPECT_EQ(damageTexts, std::vector<std::string>{"PilotKilled"});
    PilotComponent::InstantKill();  // dead stays dead: nothing more
    EXPECT_EQ(damageTexts.size(), 1u);
    EXPECT_TRUE(pilot->ResetState());
    EXPECT_EQ(PilotComponent::MainControlValue(), 1);
}

TEST_F(PilotComponentTest, WithoutAPilotOrItsArmorThePilotCountsAsDead) {
    PilotComponent::InstantKill();  // no pilot part at all
    EXPECT_FALSE(PilotComponent::IsAlive());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "without a pilot part"));

    BaseComponent::Clear();
    EXPECT_TRUE(PilotComponent::IsAlive() == false);  // still no pilot: no bound armor
    BaseComponent::Clear();
    auto* unbound = Make("Pilot")->AddComponent<PilotComponent>();
    log->Clear();
    PilotComponent::InstantKill();
    EXPECT_EQ(PilotComponent::MainControlValue(), 0);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "without a bound armor"));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, unbound->Path()));
}

}  // namespace
}  // namespace aircraft_test
