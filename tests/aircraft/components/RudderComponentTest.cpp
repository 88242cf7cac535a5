// Rudders: a slide follows the hit-point fraction down (only down) without showing its stage; the others show it.
#include <gtest/gtest.h>

#include "aircraft/components/RudderComponent.h"
#include "tests/aircraft/components/PartFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Components::RudderComponent;

// Slide has a text of its own here so that the test can tell that it is not shown, rather than
// merely absent.
const char* kRudder = R"({"_component_tag": "RudderLeft", "b_continuingEffect": true, "infos": [
    {"procedurename": "Slide", "critical_value": 1, "damageTextID": "Slide"},
    {"procedurename": "Slide_less_50", "critical_value": 0.5, "damageTextID": "Below50"},
    {"procedurename": "full_0", "critical_value": 0, "damageTextID": "RudderLost"}]})";

class RudderComponentTest : public PartFixture {};

// The hits add up on 100 hit points: 30, 30 and 40 leave the fractions 0.7, 0.4 and 0, which
// select one stage each.
TEST_F(RudderComponentTest, StagesFollowTheFractionDownAndShowOnlyBelowTheSlide) {
    auto* rudder = Part<RudderComponent>("Rudder", kRudder);
    Hit(rudder, 30);  // 0.7: Slide
    EXPECT_FLOAT_EQ(RudderComponent::AirfoilLiftValue(), 0.7f);
    EXPECT_TRUE(damageTexts.empty());
    EXPECT_FALSE(rudder->LastIndex().Any());  // the slide took its pending stage
    Hit(rudder, 30);  // 0.4: Slide_less_50
    EXPECT_FLOAT_EQ(rudder->Value(), 0.4f);
    EXPECT_EQ(damageTexts, std::vector<std::string>{"Below50"});
    Hit(rudder, 40);  // 0: full_0
    EXPECT_EQ(rudder->Value(), 0.0f);
    EXPECT_EQ(damageTexts.back(), "RudderLost");
}

TEST_F(RudderComponentTest, ASlideAtAHigherFractionLeavesTheLowerValue) {
    auto* rudder = Part<RudderComponent>("Rudder", R"({"_component_tag": "RudderLeft", "b_continuingEffect": true,
        "infos": [{"procedurename": "Slide", "critical_value": 1}]})");
    Hit(rudder, 60);  // 0.4
    // Asks for the stage of 60 hit points directly, while the armor stays at 40. Slide would then
    // set 0.6, but the lower 0.4 has to remain.
    EXPECT_EQ(rudder->FindDamageAfterEffectFunction(60), "Slide");  // a fraction of 0.6
    rudder->Slide();
    EXPECT_FLOAT_EQ(rudder->Value(), 0.4f);
    // The repair is what raises the value again, and the shared lift value returns to 1 with it,
    // without a Step.
    EXPECT_TRUE(rudder->ResetState());
    EXPECT_EQ(RudderComponent::AirfoilLiftValue(), 1.0f);
}

}  // namespace
}  // namespace aircraft_test
