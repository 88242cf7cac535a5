#include <gtest/gtest.h>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "gameplay/display/GameModelArmorVisual.h"
#include "gameplay/scenario/FlightRange.h"
#include "gameplay/scenario/FlightRangeTexts.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using namespace flight_test;
using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Game::Scenario::FlightRange;

class FlightRangeTest : public FlightFixture {
public:
    FlightRange* Range() const { return runtime->FindObjectOfType<FlightRange>(); }
};

TEST_F(FlightRangeTest, TheCommandLineTypeWinsOverTheDesignersAndEachTypeLoadsWithAnIconPerArmor) {
    for (const auto type : {AirplaneType::SPAD_S7, AirplaneType::B29, AirplaneType::JetFight}) {
        SCOPED_TRACE(Settings::EnumName(type));
        LoadRange(type);
        auto* range = Range();
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->airplane, AirplaneType::BF109) << "the scene's own choice";
        EXPECT_EQ(range->FlownType(), type);
        auto* airplane = range->Airplane();
        ASSERT_NE(airplane, nullptr);
        EXPECT_EQ(airplane->name(), "Airplane");
        EXPECT_EQ(airplane->transform().parent(), nullptr);
        EXPECT_NEAR(airplane->transform().position().x, range->startPoint.x, 1.0f);

        // Every armor has its icon under the canvas, and the hub counted exactly those.
        const auto armors = airplane->GetComponentsInChildren<Game::Fight::Armor::FriendArmorController>(true);
        auto* model = range->damageModelParent.Get();
        ASSERT_NE(model, nullptr);
        const auto icons = model->GetComponentsInChildren<Game::Display::GameModelArmorVisual>(true);
        EXPECT_EQ(icons.size(), armors.size());
        for (const auto* armor : armors) {
            const bool found = std::any_of(icons.begin(), icons.end(),
                                           [armor](const auto* icon) { return icon->IconTag() == armor->TagName(); });
            EXPECT_TRUE(found) << Settings::EnumName(armor->TagName());
        }
        const auto& expected = MainAirplaneControlHelper::Instance()->ArmorSettings();
        EXPECT_EQ(MainAirplaneControlHelper::Instance()->ReadyCounts()[1], expected.visual);
    }
}

TEST_F(FlightRangeTest, WithoutAnOverrideTheDesignersTypeFliesAndButtonTextsReachTheRangesSink) {
    LoadRange(AirplaneType::BF109);
    Game::Scenario::FlightRange::SetAirplaneOverride(std::nullopt);
    EXPECT_EQ(Range()->FlownType(), AirplaneType::BF109);
    pilot->TapFlaps();
    pilot->TapFlaps();
    auto* texts = runtime->FindObjectOfType<Game::Scenario::FlightRangeTexts>();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->shown, (std::vector<std::string>{"FlapsOn", "FlapsOff"}));
}

}  // namespace
