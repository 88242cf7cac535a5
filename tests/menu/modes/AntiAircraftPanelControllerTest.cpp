/*
 * Checks that the anti-aircraft panel shows the survival record, kept in seconds, as two-digit
 * minutes and seconds on each enable.
 */
#include "menu/modes/AntiAircraftPanelController.h"

#include <gtest/gtest.h>

#include "tests/menu/modes/ModesFixture.h"

namespace {

class AntiAircraftPanelControllerTest : public menu_testing::ModesFixture {};

TEST_F(AntiAircraftPanelControllerTest, EachEnableWritesTheSurvivalRecordAsMinutesAndSeconds) {
    Use({});
    auto* panel = Make("AntiAircraft");
    panel->SetActive(false);
    auto* controller = panel->AddComponent<Menu::UI::Modes::AntiAircraftPanelController>();
    auto* text = Make("Record", panel)->AddComponent<engine::Text>();
    controller->antiAircraftRecordText = engine::MakeRef(text);
    struct Case {
        int seconds;
        const char* shown;
    };
    for (const Case c : {Case{0, "00:00"}, Case{75, "01:15"}, Case{600, "10:00"}}) {
        // Zero is not written, so the first case shows an untouched record as 00:00. The others
        // split by sixty: 75 seconds is 1 minute and 15 seconds, shown as 01:15.
        if (c.seconds > 0) record->gameModeInfos.antiAircraftModeInfo.SetRecord(c.seconds);
        panel->SetActive(true);
        EXPECT_EQ(text->text, c.shown);
        panel->SetActive(false);
    }
}

}  // namespace
