// Wings: each stage lowers the wing's value (never raises it), the class factor is the mean of all wings, and a
// repair restores the wing before its stages are reset.
#include <gtest/gtest.h>

#include "aircraft/components/WingComponent.h"
#include "tests/aircraft/components/PartFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Components::BaseComponent;
using Game::Airplane::Components::WingComponent;

const char* kWing = R"({"_component_tag": "WingLeft", "infos": [
    {"procedurename": "less_30", "critical_value": 0.3, "damageTextID": "WingHit"},
    {"procedurename": "full_0", "critical_value": 0, "damageTextID": "WingLost"}]})";

class WingComponentTest : public PartFixture {};

TEST_F(WingComponentTest, TheFactorIsTheMeanOfTheWings) {
    auto* left = Part<WingComponent>("WingLeft", kWing);
    auto* right = Part<WingComponent>("WingRight", kWing);
    EXPECT_EQ(WingComponent::AirfoilLiftValue(), 1.0f);
    Hit(left, 75);  // 25 of 100 left: less_30
    EXPECT_FLOAT_EQ(WingComponent::AirfoilLiftValue(), (0.75f + 1.0f) / 2);
    Hit(right, 100);  // full_0
    EXPECT_FLOAT_EQ(WingComponent::AirfoilLiftValue(), (0.75f + 0.2f) / 2);
    EXPECT_EQ(damageTexts, (std::vector<std::string>{"WingHit", "WingLost"}));
}

TEST_F(WingComponentTest, AValueNeverRisesByAStageAndTheRepairRestoresIt) {
    auto* wing = Part<WingComponent>("WingLeft", kWing);
    wing->SetValue(0.1f);
    wing->less_30();
    EXPECT_FLOAT_EQ(wing->Value(), 0.1f);
    EXPECT_TRUE(wing->ResetState());
    EXPECT_EQ(wing->Value(), 1.0f);
    EXPECT_EQ(WingComponent::AirfoilLiftValue(), 1.0f);
}

TEST_F(WingComponentTest, TheSceneEndClearsTheRegistryAndTheFactor) {
    auto* wing = Part<WingComponent>("WingLeft", kWing);
    Hit(wing, 100);
    BaseComponent::Clear();
    EXPECT_TRUE(WingComponent::Instances().Empty());
    EXPECT_EQ(WingComponent::AirfoilLiftValue(), 1.0f);
}

}  // namespace
}  // namespace aircraft_test
