/*
 * Follows a free mission's card from the accept button to the active marker, and checks that
 * disposing the card clears it. The click has to change both the card and the stored mission
 * record, so the panel is also closed and reopened to show that the new state is read back.
 */
#include "menu/modes/free/MissionUiController.h"

#include <gtest/gtest.h>

#include "foundation/common/DateText.h"
#include "tests/menu/modes/free/FreePanelFixture.h"

namespace {

using Status = menu_testing::FreePanelFixture::Status;

class MissionUiControllerTest : public menu_testing::FreePanelFixture {};

TEST_F(MissionUiControllerTest, AcceptingSwitchesTheCardToTheActiveMarkerAndStoresTheAcceptTime) {
    Mission(4, Status::Available, 40 * 3600);
    Open();
    ASSERT_EQ(CardStatus(), "accept");

    acceptButton->Click();
    EXPECT_EQ(CardStatus(), "active") << "at once, without reopening";
    EXPECT_EQ(Info().MissionStatus(), Status::Active);
    EXPECT_EQ(Info().MissionIndex(), 4);
    // The accept time is stored in whole seconds, so the fractional part of `now` is cut off
    // before comparing.
    EXPECT_EQ(Info().AcceptedDayTime(), std::chrono::floor<std::chrono::seconds>(now));

    Close();
    Open();
    EXPECT_EQ(Shown(), "card");
    EXPECT_EQ(CardStatus(), "active") << "the accepted mission stays active";
}

TEST_F(MissionUiControllerTest, DisposeHidesTheDescriptionAndBothStatusObjects) {
    Mission(2, Status::Active, 0);
    Open();
    ASSERT_EQ(ShownDescription(), 2);
    // The mission is active at this point, so a description and a marker are really showing and
    // the checks below see them go.
    card->Dispose();
    EXPECT_EQ(ShownDescription(), -1);
    EXPECT_EQ(CardStatus(), "none");
}

}  // namespace
