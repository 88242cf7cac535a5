/*
 * Exercises fuel that is held per tank but drained, filled and tested for emptiness through static
 * calls over the whole tank registry. Build spawns the upgrade object, then the tanks, steps once
 * and wires the parts; after that a test drains or fills and reads single tanks by registry
 * position. The last test adds an engine and a propeller and lets the timed ticks do the draining.
 */
#include "aircraft/components/FuelTankComponent.h"

#include <gtest/gtest.h>

#include "aircraft/components/FuelUpgrade.h"
#include "tests/aircraft/components/PartTestSupport.h"

namespace {
using namespace aircraft_test;
using namespace Game::Airplane::Components;

class FuelTanks : public AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        LoadProgress();
    }
    /// Tanks of `litres` with the given priorities, in creation order, wired.
    void Build(std::vector<int> priorities, float litres = 100.0f) {
        SpawnJson("Upgrades", UpgradesObject(2.0f, litres));
        for (std::size_t i = 0; i < priorities.size(); ++i) {
            const std::string name = "Tank" + std::to_string(i);
            SpawnJson(name, PartObject(name, "FuelTankComponent", "FuelTank", 30,
                                       R"([{"procedurename": "Death", "critical_value": 0}])",
                                       R"(, "_priorityDecresement": )" + std::to_string(priorities[i])));
        }
        Step();
        WireParts(*this);
    }
    // The index is a place in the registry, not the number in the tank's name: after Build({1, 5})
    // index 0 is the tank with priority 5, which was created second.
    FuelTankComponent* Tank(std::size_t index) { return FuelTankComponent::Instances().At(index); }
};

TEST_F(FuelTanks, DrainTakesTheHighestPriorityFirstAndRefillFillsInRegistryOrder) {
    Build({1, 5});
    EXPECT_EQ(Tank(0)->PriorityDecrease(), 5);
    EXPECT_FLOAT_EQ(FuelTankComponent::ActiveCapacityAtAll(), 200.0f);
    // 150 of the 200 litres: the first tank gives its whole 100 and the second the remaining 50.
    FuelTankComponent::DecreaseActiveCapacityAtAll(150.0f);
    EXPECT_FLOAT_EQ(Tank(0)->ActiveCapacity(), 0.0f);
    EXPECT_FLOAT_EQ(Tank(1)->ActiveCapacity(), 50.0f);
    // A negative amount is ignored, so draining cannot be used to put fuel back.
    FuelTankComponent::DecreaseActiveCapacityAtAll(-10.0f);
    EXPECT_FLOAT_EQ(FuelTankComponent::ActiveCapacityAtAll(), 50.0f);
    FuelTankComponent::DecreaseActiveCapacityAtAll(50.0f);
    EXPECT_TRUE(FuelTankComponent::IsEmptyAtAll());
    EXPECT_EQ(FuelTankComponent::TractiveEffortValue(), 1) << "the factor drops on the call after the last litre";
    FuelTankComponent::DecreaseActiveCapacityAtAll(1.0f);
    EXPECT_EQ(FuelTankComponent::TractiveEffortValue(), 0);
    EXPECT_EQ(buttonTexts, (std::vector<std::string>{"FuelEmpty"}));

    // 150 litres fill the first tank to its 100 and leave 50 for the second; having fuel again
    // also brings the factor back to 1.
    FuelTankComponent::FillUp(150.0f);
    EXPECT_FLOAT_EQ(Tank(0)->ActiveCapacity(), 100.0f);
    EXPECT_FLOAT_EQ(Tank(1)->ActiveCapacity(), 50.0f);
    EXPECT_EQ(FuelTankComponent::TractiveEffortValue(), 1);
}

TEST_F(FuelTanks, TankHitPointsComeFromTheUpgradeAndADeadTankLosesItsFuelUntilARefill) {
    Build({0});
    auto* armor = Tank(0)->GetComponent<Game::Fight::Armor::FriendArmorController>();
    // The 30 that Build hands to the part is replaced by the upgrade's 70, so it takes 70 points
    // of damage to kill the tank.
    EXPECT_EQ(armor->MaxHp(), 70);
    armor->DecreaseHp(70);
    Step();
    EXPECT_TRUE(Tank(0)->IsDead());
    EXPECT_FLOAT_EQ(Tank(0)->ActiveCapacity(), 0.0f);
    Tank(0)->Death();
    // The reset revives the tank but leaves it dry; only the refill below puts litres in.
    EXPECT_TRUE(Tank(0)->ResetState());
    EXPECT_FALSE(Tank(0)->IsDead());
    EXPECT_FLOAT_EQ(Tank(0)->ActiveCapacity(), 0.0f);
    FuelTankComponent::FillUp(30.0f);
    EXPECT_FLOAT_EQ(Tank(0)->ActiveCapacity(), 30.0f);
}

TEST_F(FuelTanks, NoTanksCountAsEmptyAndDrainNothing) {
    EXPECT_TRUE(FuelTankComponent::IsEmptyAtAll());
    FuelTankComponent::DecreaseActiveCapacityAtAll(5.0f);
    // With no tank registered, a drain leaves the factor at 1, although the same call on tanks
    // that are all empty drops it to 0.
    EXPECT_EQ(FuelTankComponent::TractiveEffortValue(), 1);
}

TEST_F(FuelTanks, EmptyLandingUnlocksItsAchievementOnlyWhenEveryTankIsEmpty) {
    std::vector<Settings::Game::Models::AchievementTypes> unlocked;
    PartSources::SetAchievementUnlock([&](auto type) { unlocked.push_back(type); });
    Build({0});
    FuelTankComponent::EmptyLandAchievement();
    EXPECT_TRUE(unlocked.empty());
    FuelTankComponent::DecreaseActiveCapacityAtAll(100.0f);
    FuelTankComponent::EmptyLandAchievement();
    EXPECT_EQ(unlocked, (std::vector{Settings::Game::Models::AchievementTypes::EmptyFuelLand}));
}

TEST_F(FuelTanks, FuelTicksOverGameTimeGainOneTickAtEveryStartAndStopWhenDry) {
    SpawnJson("Engine0", PartObject("Engine0", "EngineComponent", "Engine0", 100));
    SpawnJson("Propeller0", PartObject("Propeller0", "PropellerComponent", "Propeller0", 100));
    Build({0}, 1000.0f);  // engine use 2 litres a tick at full throttle
    throttle = 1.0f;
    auto* fuel = runtime->FindObjectOfType<Game::Airplane::Upgrades::FuelUpgrade>();
    Step();  // the upgrade sees the airplane loaded and starts one tick
    const float start = FuelTankComponent::ActiveCapacityAtAll();
    Advance(1.0f);
    // The margin is one tick of 2 litres plus rounding, since a tick may fall on either side of
    // the measured second. Two ticks running together double it to 4 below.
    EXPECT_NEAR(start - FuelTankComponent::ActiveCapacityAtAll(), 100.0f, 2.01f);  // 50 ticks of 2 litres
    fuel->IStartUpdate();  // a second start adds a tick
    const float before = FuelTankComponent::ActiveCapacityAtAll();
    Advance(1.0f);
    EXPECT_NEAR(before - FuelTankComponent::ActiveCapacityAtAll(), 200.0f, 4.01f);
    // About 700 of the 1000 litres are left at 200 a second, so the tank is dry after some 3.5
    // seconds.
    Advance(10.0f);
    EXPECT_TRUE(FuelTankComponent::IsEmptyAtAll());
    EXPECT_EQ(FuelTankComponent::TractiveEffortValue(), 0);
    EXPECT_EQ(buttonTexts, (std::vector<std::string>{"FuelEmpty"}));
    EXPECT_FALSE(fuel->IsInvoking("FuelUpdate")) << "running dry stops every tick";
}

}  // namespace
