/*
 * Opens the free-flight panel over records in different states and checks which status object
 * shows, what the counts say and how opening changes the record. The fixture's clock stands still,
 * so the twelve-hour wait is controlled by the accept time or by moving `now`. A case writes the
 * record before it opens the panel, because the panel evaluates it on opening.
 */
#include "menu/modes/free/FreePanelController.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/menu/modes/free/FreePanelFixture.h"

namespace {

using Status = menu_testing::FreePanelFixture::Status;

class FreePanelControllerTest : public menu_testing::FreePanelFixture {};

TEST_F(FreePanelControllerTest, ExactlyOneStatusObjectShowsForTheRecordAndTheClock) {
    constexpr std::int64_t kHour = 3600;
    // The count is the mission index, plus one if that mission is completed: 24 completed gives
    // 25. The wait ends at exactly 12 h, so 43199 s still waits while 43200 s moves mission 7 to 8
    // and makes it available. The count stays 8 across that step, since 7 completed and 8 not
    // completed are the same progress.
    const struct {
        const char* name;
        int index;
        Status status;
        std::int64_t acceptedAgo;
        std::string shown;
        std::string count;
        int mission;          // the record's mission after opening
        Status statusAfter;   // the record's status after opening
        std::string card;     // the card's status object, when the card shows
    } cases[] = {
        {"last mission completed", 24, Status::Completed, 13 * kHour, "done", "25", 24, Status::Completed, ""},
        {"completed 11 h ago", 7, Status::Completed, 11 * kHour, "wait", "8", 7, Status::Completed, ""},
        {"completed, accepted one second short of 12 h", 7, Status::Completed, 12 * kHour - 1, "wait", "8", 7,
         Status::Completed, ""},
        {"completed, accepted 12 h ago", 7, Status::Completed, 12 * kHour, "card", "8", 8, Status::Available, "accept"},
        {"available", 3, Status::Available, 30 * kHour, "card", "3", 3, Status::Available, "accept"},
        {"active", 3, Status::Active, 30 * kHour, "card", "3", 3, Status::Active, "active"},
        {"last mission active", 24, Status::Active, kHour, "card", "24", 24, Status::Active, "active"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mission(c.index, c.status, c.acceptedAgo);
        Open();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(completed->text, c.count);
        EXPECT_EQ(maximum->text, "/25");
        EXPECT_EQ(Info().MissionIndex(), c.mission);
        EXPECT_EQ(Info().MissionStatus(), c.statusAfter);
        // The card's content is checked only where the card is expected, as the other states do
        // not define it.
        if (c.shown == "card") {
            EXPECT_EQ(CardStatus(), c.card);
            EXPECT_EQ(ShownDescription(), c.mission);
        }
        Close();
        EXPECT_EQ(Shown(), "none") << "a closed panel hides all three";
    }
}

TEST_F(FreePanelControllerTest, AfterTheWaitTheNextOpeningShowsTheNextMissionToAccept) {
    Mission(7, Status::Completed, 11 * 3600);
    Open();
    ASSERT_EQ(Shown(), "wait");
    Close();

    // Eleven hours plus one reach the limit exactly. The clock source reads `now` on each call, so
    // changing the field is enough.
    now += std::chrono::hours{1};
    Open();
    EXPECT_EQ(Shown(), "card");
    EXPECT_EQ(CardStatus(), "accept");
    EXPECT_EQ(ShownDescription(), 8);
    EXPECT_EQ(completed->text, "8");
}

TEST_F(FreePanelControllerTest, TheDeveloperSelectorShowsOnlyForADeveloperWithTheCurrentIndex) {
    Mission(5, Status::Available, 0);
    Open();
    EXPECT_FALSE(selector->gameObject().activeSelf());
    Close();

    // The flag changes while the panel is closed and takes effect at the next opening.
    record->playerInfo.SetIsDeveloper(true);
    Open();
    EXPECT_TRUE(selector->gameObject().activeSelf());
    EXPECT_EQ(input->text(), "5");
}

}  // namespace
