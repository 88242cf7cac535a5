// The engine fire: a burning engine loses 5 % of its current hit points (rounded down) at once and then every
// second of game time, never to 0 by fire alone; the burn ends for an engine at 0 hit points and stops when no
// engine burns. Positions outside the engine registry are errors, never writes past its end.
#include <gtest/gtest.h>

#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/EngineUpgrade.h"
#include "aircraft/components/PropellerComponent.h"
#include "tests/aircraft/components/PartFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Components::EngineComponent;
using Game::Airplane::Components::PropellerComponent;
using Game::Airplane::Upgrades::EngineUpgrade;

class EngineUpgradeTest : public PartFixture {
public:
    void SetUp() override {
        PartFixture::SetUp();
        upgrade = Make("Upgrades")->AddComponent<EngineUpgrade>();
        upgrade->m_data = std::vector<Game::Airplane::Upgrades::EngineUpgradeData>{{}};
        hub.engineUpgrade = engine::Ref<EngineUpgrade>(upgrade);
    }
    EngineComponent* Engine(int index, std::int32_t hp) {
        const std::string propeller = "Propeller" + std::to_string(index);
        Part<PropellerComponent>(propeller, R"({"_component_tag": ")" + propeller + R"("})", 100, false);
        const std::string name = "Engine" + std::to_string(index);
        auto* engine = Part<EngineComponent>(name, R"({"_component_tag": ")" + name + R"("})", hp, false);
        Step();
        return engine;
    }
    EngineUpgrade* upgrade = nullptr;
};

TEST_F(EngineUpgradeTest, FireTakesFivePercentAtOnceThenEverySecondAndNeverTheLast20) {
    auto* engine = Engine(0, 21);
    upgrade->SetNewEngineFired(0);
    EXPECT_TRUE(engine->IsBurning());
    Step();  // the first burn, at the next timer pass
    EXPECT_EQ(ArmorOf(engine)->Hp(), 20);
    Advance(0.9f);
    EXPECT_EQ(ArmorOf(engine)->Hp(), 20);
    Advance(0.1f);
    EXPECT_EQ(ArmorOf(engine)->Hp(), 19);  // 5 % of 20
    Advance(5.0f);
    EXPECT_EQ(ArmorOf(engine)->Hp(), 19);  // 5 % of 19 rounds down to nothing: it burns on
    EXPECT_TRUE(upgrade->IsOnFire(0));
    EXPECT_TRUE(upgrade->IsBurnRunning());

    runtime->SetTimeScale(0.0f);  // the burn is on game time
    ArmorOf(engine)->DecreaseHp(19);
    Advance(2.0f);
    EXPECT_TRUE(upgrade->IsOnFire(0));
    runtime->SetTimeScale(1.0f);
    Advance(1.0f);
    EXPECT_FALSE(upgrade->IsOnFire(0));  // at 0 the fire is out, and with no engine burning the burn stops
    EXPECT_FALSE(upgrade->IsBurnRunning());
}

TEST_F(EngineUpgradeTest, TheBurnRunsUntilTheLastEngineIsFreedAndARepairPutsFiresOut) {
    Engine(0, 100);
    auto* second = Engine(1, 100);
    upgrade->SetNewEngineFired(0);
    upgrade->SetNewEngineFired(1);
    Step();
    EXPECT_EQ(ArmorOf(second)->Hp(), 95);
    upgrade->FreeComponentFromFire(0);
    EXPECT_TRUE(upgrade->IsBurnRunning());
    EXPECT_TRUE(upgrade->ResetState());
    EXPECT_FALSE(upgrade->IsOnFire(1));
    EXPECT_TRUE(upgrade->IsBurnRunning());  // it keeps running and finds nothing to burn
    Advance(2.0f);
    EXPECT_EQ(ArmorOf(second)->Hp(), 95);
}

TEST_F(EngineUpgradeTest, PositionsFollowTheRegistryAndOutsideItAreErrors) {
    Engine(0, 100);
    upgrade->SetNewEngineFired(1);
    EXPECT_FALSE(upgrade->IsBurnRunning());
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error, "SetNewEngineFired: engine 1 is outside the 1 registered engines"));
    EXPECT_FALSE(upgrade->IsOnFire(-1));
    upgrade->FreeComponentFromFire(7);
    EXPECT_EQ(log->Count(engine::LogType::Error), 3u);

    // An engine registered after the upgrade started is a position like the others.
    auto* late = Engine(1, 40);
    log->Clear();
    upgrade->SetNewEngineFired(1);
    Step();
    EXPECT_EQ(ArmorOf(late)->Hp(), 38);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(EngineUpgradeTest, ARefusedPeriodLeavesTheBurnStopped) {
    Engine(0, 100);
    upgrade->engineFireInvokeStepTime = 0.0f;
    upgrade->SetNewEngineFired(0);
    EXPECT_FALSE(upgrade->IsBurnRunning());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "EngineFireUpdate"));
}

}  // namespace
}  // namespace aircraft_test
