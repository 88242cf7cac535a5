/*
 * Types text into the developer selector of the free-flight panel, clicks the set-up button and
 * checks both the record and the card. The player is made a developer after the base fixture has
 * built the record and before the panel opens, since the selector shows only for developers.
 */
#include "menu/modes/free/DeveloperMissionSelector.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/menu/modes/free/FreePanelFixture.h"

namespace {

using Status = menu_testing::FreePanelFixture::Status;

class DeveloperMissionSelectorTest : public menu_testing::FreePanelFixture {
public:
    void SetUp() override {
        FreePanelFixture::SetUp();
        record->playerInfo.SetIsDeveloper(true);
    }
};

TEST_F(DeveloperMissionSelectorTest, ATypedIndexBecomesTheAvailableMissionWithItsWaitOver) {
    // Blanks around a number are accepted and a negative one becomes 0. The last index is 24, so
    // 25 leaves mission 5 active, yet its accept time still moves. Text that is not wholly a
    // number, such as "7x", changes nothing.
    const struct {
        std::string typed;
        int mission;
        Status status;
        bool acceptTimeMoved;
    } cases[] = {
        {"12", 12, Status::Available, true},
        {" 8 ", 8, Status::Available, true},
        {"-3", 0, Status::Available, true},
        {"24", 24, Status::Available, true},
        {"25", 5, Status::Active, true},  // beyond the last mission: the mission stays
        {"seven", 5, Status::Active, false},
        {"7x", 5, Status::Active, false},
        {"", 5, Status::Active, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        Mission(5, Status::Active, 3600);
        const auto acceptedBefore = Info().AcceptedDayTime();
        Open();
        input->EnterText(c.typed);
        setUpButton->Click();
        EXPECT_EQ(Info().MissionIndex(), c.mission);
        EXPECT_EQ(Info().MissionStatus(), c.status);
        // With the clock at 14:00:00 the new accept time is 01:59:59, one second more than the
        // twelve-hour wait.
        if (c.acceptTimeMoved)
            EXPECT_EQ(Info().AcceptedDayTime(),
                      std::chrono::floor<std::chrono::seconds>(now) - std::chrono::hours{12} - std::chrono::seconds{1});
        else
            EXPECT_EQ(Info().AcceptedDayTime(), acceptedBefore);
        EXPECT_EQ(Shown(), "card");
        EXPECT_EQ(ShownDescription(), c.mission);
        EXPECT_EQ(CardStatus(), c.status == Status::Available ? "accept" : "active");
        Close();
    }
}

TEST_F(DeveloperMissionSelectorTest, OnceTheSetUpMissionIsCompletedTheNextIsDueAtOnce) {
    // Accepted just now and already completed, so the wait has its full length ahead.
    Mission(20, Status::Completed, 0);
    Open();
    ASSERT_EQ(Shown(), "wait");
    input->EnterText("3");
    setUpButton->Click();
    ASSERT_EQ(CardStatus(), "accept");
    Close();

    // The set-up moved the accept time back past the wait, so this opening goes straight from
    // mission 3 to 4. Missions 0 to 3 are then done, which makes the count 4.
    Info().SetMissionStatus(Status::Completed);
    Open();
    EXPECT_EQ(ShownDescription(), 4);
    EXPECT_EQ(CardStatus(), "accept");
    EXPECT_EQ(completed->text, "4");
}

}  // namespace
