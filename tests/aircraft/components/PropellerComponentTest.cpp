/*
 * Tests how the tractive effort factor follows from engine values, propeller values and the boost,
 * and how hits and a repair change a propeller. The tests with parts spawn engine and propeller
 * pairs, step once, then call WireParts, which binds the armors, sorts the registries and marks
 * the airplane as loaded. Hits go through the armor and need another Step before the stage handler
 * has run.
 */
#include "aircraft/components/PropellerComponent.h"

#include <gtest/gtest.h>

#include "aircraft/components/EngineComponent.h"
#include "tests/aircraft/components/PartTestSupport.h"

namespace {
using namespace aircraft_test;
using namespace Game::Airplane::Components;

const std::string kPropellerStages = R"([{"procedurename": "Slide", "critical_value": 1},
    {"procedurename": "Slide_less_50", "critical_value": 0.5, "damageTextID": "PropellerDamaged"},
    {"procedurename": "full_0", "critical_value": 0, "damageTextID": "PropellerLost"}])";

class Propellers : public AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        LoadProgress();
        SpawnJson("Upgrades", UpgradesObject());
    }
    // The engine keeps the default empty stage list, so only the propeller of a pair has stages
    // that a hit can select.
    void Pair(int number) {
        const std::string n = std::to_string(number);
        SpawnJson("Engine" + n, PartObject("Engine" + n, "EngineComponent", "Engine" + n, 100));
        SpawnJson("Propeller" + n,
                  PartObject("Propeller" + n, "PropellerComponent", "Propeller" + n, 100, kPropellerStages));
    }
};

// An average over an empty registry would be zero divided by zero, so the factor has to be 0 after
// a direct recomputation and after a boost event.
TEST_F(Propellers, WithoutPropellersTheFactorIsZeroNeverNotANumber) {
    PropellerComponent::ValueRewrite();
    EXPECT_EQ(PropellerComponent::TractiveEffortValue(), 0.0f);
    EngineComponent::CallBoostEvent(BoostEngineEventType::Enter);
    EXPECT_EQ(PropellerComponent::TractiveEffortValue(), 0.0f);
}

TEST_F(Propellers, TheFactorIsTheAverageOverPropellersOnceTheAirplaneIsLoaded) {
    Pair(1);
    Pair(0);  // created out of tag order; the wiring sorts
    Step();
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 1.0f) << "not recomputed before loading";
    WireParts(*this);
    EXPECT_EQ(PropellerComponent::Instances().At(0)->ComponentTag(), Game::Airplane::Params::AirplaneTagName::Propeller0);
    EXPECT_THROW(PropellerComponent::Instances().At(2), std::out_of_range);
    Step();
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 1.0f);
    // One of two pairs at half force gives (0.5 + 1) / 2 = 0.75, visible at once without a Step.
    EngineComponent::Instances().At(0)->SetValue(0.5f);
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 0.75f);
    // The boost multiplies the average by 1.25, here to 0.9375, and leaving it has to give back
    // 0.75.
    EngineComponent::CallBoostEvent(BoostEngineEventType::Enter);
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 1.25f * 0.75f);
    EngineComponent::CallBoostEvent(BoostEngineEventType::Exit);
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 0.75f);
}

TEST_F(Propellers, SlideBlendsByTheFractionAndTheLastStageLocksBothPartners) {
    Pair(0);
    Step();
    WireParts(*this);
    PropellerComponent* propeller = PropellerComponent::Instances().At(0);
    auto* armor = propeller->GetComponent<Game::Fight::Armor::FriendArmorController>();
    armor->DecreaseHp(20);  // 0.8: Slide without effects
    Step();
    // The slide maps a fraction f to 0.4 + 0.6 * f: 0.8 gives 0.88 and 0.3 gives 0.58, so a
    // sliding propeller keeps more than 0.4.
    EXPECT_FLOAT_EQ(propeller->Value(), 0.4f + 0.6f * 0.8f);
    EXPECT_TRUE(damageTexts.empty());
    armor->DecreaseHp(50);  // 0.3: Slide_less_50 with its text
    Step();
    EXPECT_FLOAT_EQ(propeller->Value(), 0.4f + 0.6f * 0.3f);
    EXPECT_EQ(damageTexts, (std::vector<std::string>{"PropellerDamaged"}));
    // 20 + 50 + 30 uses up the 100 hit points, which selects full_0.
    armor->DecreaseHp(30);
    Step();
    EXPECT_FLOAT_EQ(propeller->Value(), 0.0f);
    EXPECT_TRUE(propeller->ThrustForceLocked());
    EXPECT_TRUE(EngineComponent::Instances().At(0)->ThrustForceLocked());
    EXPECT_EQ(damageTexts.back(), "PropellerLost");
    EXPECT_FLOAT_EQ(PropellerComponent::TractiveEffortValue(), 0.0f);

    // Repair: the value first (the factor with it), the lock after the stage reset.
    EXPECT_TRUE(propeller->ResetState());
    EXPECT_FLOAT_EQ(propeller->Value(), 1.0f);
    EXPECT_FALSE(propeller->ThrustForceLocked());
}

}  // namespace
