// Fuel consumption: nothing until the airplane is loaded, then the gauge fills from empty to the tanks' share of a
// full gauge and ticks drain the engines' summed fuel use x the throttle every 0.02 s of game time. Every start
// adds a tick (two drain together after the unpause and the start); a stop ends them all.
#include <gtest/gtest.h>

#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/PropellerComponent.h"
#include "aircraft/components/UpgradeSources.h"
#include "tests/aircraft/components/PartFixture.h"

namespace aircraft_test {
namespace {

using namespace Game::Airplane::Components;
using namespace Game::Airplane::Upgrades;

class Gauge : public IUpgradeDisplay {
public:
    std::vector<float> sweeps;  // the end of each sweep
    std::function<void()> pending;
    std::vector<float> positions;
    void Fuel_SetOnStart(float maxCT, std::function<void()> callback, float startCT) override {
        EXPECT_EQ(startCT, 0.0f);
        sweeps.push_back(maxCT);
        pending = std::move(callback);
    }
    void Fuel_SetPosition(float fraction) override { positions.push_back(fraction); }
    void Bombs_SetCount(std::int32_t) override {}
    void Bombs_SetType(Game::Airplane::Weapons::BombTypes) override {}
};

class FuelUpgradeTest : public PartFixture {
public:
    void SetUp() override {
        PartFixture::SetUp();
        auto* upgrades = Make("Upgrades");
        engines = upgrades->AddComponent<EngineUpgrade>();
        engines->m_data = std::vector<EngineUpgradeData>{{{}, 2.0f}};
        fuel = upgrades->AddComponent<FuelUpgrade>();
        fuel->m_data = std::vector<FuelArmorUpgradeData>{{60}};
        fuel->m_volume_data = std::vector<FuelTankVolumeNewUpgradeData>{{1200.0f}};
        hub.engineUpgrade = engine::Ref<EngineUpgrade>(engines);
        hub.fuelUpgrade = engine::Ref<FuelUpgrade>(fuel);
        Game::Airplane::Controls::Controllers::PlayerAirplane::SetIsLoaded([this] { return loaded; });
        PartSources::SetThrottle([this] { return throttle; });
        UpgradeSources::SetDisplay([this]() -> IUpgradeDisplay* { return &gauge; });
        for (int i = 0; i < 2; ++i) {
            const std::string index = std::to_string(i);
            Part<PropellerComponent>("Propeller" + index, R"({"_component_tag": "Propeller)" + index + R"("})", 100,
                                     false);
            Part<EngineComponent>("Engine" + index, R"({"_component_tag": "Engine)" + index + R"("})", 100, false);
        }
        Part<FuelTankComponent>("FuelTank", R"({"_component_tag": "FuelTank"})", 100, false);
        Step();
    }
    float Litres() const { return FuelTankComponent::ActiveCapacityAtAll(); }

    EngineUpgrade* engines = nullptr;
    FuelUpgrade* fuel = nullptr;
    Gauge gauge;
    bool loaded = false;
    float throttle = 0.5f;
};

TEST_F(FuelUpgradeTest, TicksStartAfterTheLoadAndTheGaugeSweepAndEachStartAddsOne) {
    Step(5);
    EXPECT_TRUE(gauge.sweeps.empty());  // waiting for the airplane
    EXPECT_EQ(Litres(), 1200.0f);
    loaded = true;
    Step();
    EXPECT_EQ(fuel->FuelUsage(), 4.0f);  // two engines of 2 litres a tick
    ASSERT_EQ(gauge.sweeps, std::vector<float>{0.1f});  // 1200 of 12000
    Step(5);
    EXPECT_EQ(Litres(), 1200.0f);  // nothing drains before the sweep ends

    gauge.pending();
    Step();
    const float afterOne = Litres();
    Step(10);
    EXPECT_FLOAT_EQ(Litres(), afterOne - 10 * 4.0f * 0.5f);
    EXPECT_FLOAT_EQ(gauge.positions.back(), Litres() / 12000.0f);

    fuel->IStartUpdate();  // a second tick drains beside the first
    Step();
    const float afterTwo = Litres();
    Step(10);
    EXPECT_FLOAT_EQ(Litres(), afterTwo - 10 * 2 * 4.0f * 0.5f);

    fuel->IStopUpdate();  // ends every tick
    const float stopped = Litres();
    Step(10);
    EXPECT_EQ(Litres(), stopped);
}

TEST_F(FuelUpgradeTest, TheTanksRunDryAndTheTicksStop) {
    loaded = true;
    Step();
    throttle = 1.0f;
    gauge.pending();
    Advance(6.0f);  // 300 ticks of 4 litres empty 1200 litres
    EXPECT_EQ(Litres(), 0.0f);
    EXPECT_EQ(FuelTankComponent::TractiveEffortValue(), 0);
    EXPECT_FALSE(fuel->IsInvoking("FuelUpdate"));
}

}  // namespace
}  // namespace aircraft_test
