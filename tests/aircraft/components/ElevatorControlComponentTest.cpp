// The elevator: a slide follows the fraction down, `Slide_less_50` shows the highest pending stage, `full_0` keeps
// the last value, and the repair restores the value after the stages are reset.
#include <gtest/gtest.h>

#include "aircraft/components/ElevatorControlComponent.h"
#include "tests/aircraft/components/PartFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Components::ElevatorControlComponent;

class ElevatorControlComponentTest : public PartFixture {};

TEST_F(ElevatorControlComponentTest, FullZeroKeepsTheLastSlidesValue) {
    auto* elevator = Part<ElevatorControlComponent>("Elevator", R"({"_component_tag": "ElevatorControl", "infos": [
        {"procedurename": "Slide", "critical_value": 0.1},
        {"procedurename": "full_0", "critical_value": 0, "damageTextID": "ElevatorLost"}]})");
    Hit(elevator, 90);  // 0.1: Slide
    EXPECT_FLOAT_EQ(ElevatorControlComponent::TractiveEffortValue(), 0.1f);
    Hit(elevator, 10);  // 0: full_0
    EXPECT_FLOAT_EQ(elevator->Value(), 0.1f);
    EXPECT_EQ(damageTexts, std::vector<std::string>{"ElevatorLost"});
}

TEST_F(ElevatorControlComponentTest, SlideBelowHalfShowsTheHighestPendingStage) {
    auto* elevator = Part<ElevatorControlComponent>("Elevator", R"({"_component_tag": "ElevatorControl", "infos": [
        {"procedurename": "Slide_less_50", "critical_value": 0.5, "damageTextID": "First"},
        {"procedurename": "Slide_less_50", "critical_value": 0.3, "damageTextID": "Second"}]})");
    // Two hits before the handlers run: each handler takes one pending stage, the highest first.
    ArmorOf(elevator)->DecreaseHp(55);  // 0.45: entry 0
    ArmorOf(elevator)->DecreaseHp(20);  // 0.25: entry 1
    Step();
    EXPECT_EQ(damageTexts, (std::vector<std::string>{"Second", "First"}));
    EXPECT_FLOAT_EQ(elevator->Value(), 0.25f);
    EXPECT_TRUE(elevator->ResetState());
    EXPECT_EQ(ElevatorControlComponent::TractiveEffortValue(), 1.0f);
}

}  // namespace
}  // namespace aircraft_test
