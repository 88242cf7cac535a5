/*
 * Checks that the air fight panel copies the current record into its text on each enable, not just
 * on the first one.
 */
#include "menu/modes/AirFightPanelController.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/menu/modes/ModesFixture.h"

namespace {

class AirFightPanelControllerTest : public menu_testing::ModesFixture {};

TEST_F(AirFightPanelControllerTest, EachEnableWritesTheCurrentRecord) {
    Use({});
    auto* panel = Make("AirFight");
    // The panel stays off until its text is attached, so the first enable already finds
    // airFightRecordText set.
    panel->SetActive(false);
    auto* controller = panel->AddComponent<Menu::UI::Modes::AirFightPanelController>();
    auto* text = Make("Record", panel)->AddComponent<engine::Text>();
    controller->airFightRecordText = engine::MakeRef(text);
    for (const int kills : {0, 7, 31}) {
        record->gameModeInfos.airFightModeInfo.SetRecord(kills);
        panel->SetActive(true);
        EXPECT_EQ(text->text, std::to_string(kills));
        panel->SetActive(false);
    }
}

}  // namespace
