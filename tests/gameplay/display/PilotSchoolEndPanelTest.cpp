/*
 * Covers the flight school's end panel: the text of the landing speed, the choice of status object
 * and the restart button. The touch-down speed comes from a source function that a test sets
 * before it shows the panel, and an empty optional stands for no captured touch-down.
 */
#include <gtest/gtest.h>

#include "gameplay/display/EndPanelSources.h"
#include "gameplay/display/PilotSchoolEndPanel.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Display::EndPanelSources;
using Game::Display::PilotSchoolEndPanel;

class PilotSchoolEndPanelTest : public PanelsFixture {
public:
    void SetUp() override {
        PanelsFixture::SetUp();
        auto* object = MakeHidden("SchoolPanel");
        panel = object->AddComponent<PilotSchoolEndPanel>();
        panel->restartButton = MakeButton("Restart", object);
        // The order matters: index 0 is shown after a failure and index 1 after a success.
        for (const char* name : {"Failed", "Success"}) panel->statusObjects.emplace_back(Make(name, object));
        auto* container = MakeHidden("LandingSpeed", object);
        panel->landingSpeedContainer = engine::Ref<engine::GameObject>(container);
        panel->landingSpeedText = engine::Ref<engine::Text>(MakeText("Value", container));
    }
    PilotSchoolEndPanel* panel = nullptr;
};

TEST_F(PilotSchoolEndPanelTest, TheLandingSpeedKeepsItsLiteralSpaceWithTheSignAheadOfIt) {
    struct Case {
        float speed;
        const char* text;
    };
    // One decimal is kept, and the sign is decided after rounding: -3.46 gives "- 3.5", while
    // -0.04 rounds to zero and loses its minus.
    for (const Case c : {Case{3.46f, " 3.5"}, Case{-3.46f, "- 3.5"}, Case{0.0f, " 0.0"}, Case{-0.04f, " 0.0"},
                         Case{12345.67f, " 12345.7"}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(PilotSchoolEndPanel::LandingSpeedText(c.speed), c.text);
    }
}

TEST_F(PilotSchoolEndPanelTest, ACapturedTouchDownShowsItsSpeedAndTheStatus) {
    EndPanelSources::SetPilotSchoolDivingSpeed([] { return std::optional<float>(-2.25f); });
    panel->ShowPanel({true, SceneOrder::Menu});
    EXPECT_TRUE(panel->landingSpeedContainer.Get()->activeSelf());
    // -2.25 is an exact tie at one decimal; it goes away from zero to 2.3, where rounding to even
    // would give 2.2.
    EXPECT_EQ(panel->landingSpeedText.Get()->text, "- 2.3");
    EXPECT_FALSE(panel->statusObjects[0].Get()->activeSelf());
    EXPECT_TRUE(panel->statusObjects[1].Get()->activeSelf());
}

TEST_F(PilotSchoolEndPanelTest, WithoutACaptureTheSpeedStaysHiddenAndRestartLoadsTheGameWithoutSaving) {
    EndPanelSources::SetPilotSchoolDivingSpeed([] { return std::optional<float>{}; });
    panel->ShowPanel({false, SceneOrder::Menu});
    EXPECT_FALSE(panel->landingSpeedContainer.Get()->activeSelf());
    EXPECT_TRUE(panel->statusObjects[0].Get()->activeSelf());
    journal.clear();
    panel->restartButton.button.Get()->Click();
    // Restart loads scene 1 although the panel was shown with the menu as its scene order.
    EXPECT_EQ(journal, std::vector<std::string>{"load 1"});
    EXPECT_FALSE(IsShown(panel->restartButton));
}

}  // namespace
