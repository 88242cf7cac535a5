/*
 * Checks the wait before the next free mission from three sides: the clock-face text, the rounding
 * of the seconds left, and the running countdown on the panel. The fixture's `now` stands for the
 * current time, and `Mission` records a mission together with how long ago it was accepted. The
 * rounding cases read the controller's static function directly, while the countdown case opens
 * the panel, advances time and reads the text and running state back.
 */
#include "menu/modes/free/MissionAwaitController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "foundation/common/DateText.h"
#include "tests/menu/modes/free/FreePanelFixture.h"

namespace {

using Menu::UI::Modes::Free::Mission::MissionAwaitController;
using Status = menu_testing::FreePanelFixture::Status;

class MissionAwaitControllerTest : public menu_testing::FreePanelFixture {};

TEST(MissionAwaitControllerFormat, RemainingTimeReadsAsAClockFaceThatWrapsAtADay) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {12 * 3600 - 1, "11:59:59"},
        {23 * 3600 + 59 * 60 + 59, "23:59:59"}, {24 * 3600, "00:00:00"}, {25 * 3600 + 61, "01:01:01"},
    };
    // Whole days drop out of the text: 25 * 3600 + 61 is 90061 seconds, and taking off 86400
    // leaves 3661, shown as 01:01:01.
    for (const auto& c : cases)
        EXPECT_EQ(MissionAwaitController::FormatRemaining(Common::Extensions::EarliestDateTime() +
                                                          std::chrono::seconds(c.seconds)),
                  c.text)
            << c.seconds;
}

TEST_F(MissionAwaitControllerTest, TheWaitIsRoundedToWholeSecondsHalvesToEven) {
    // The accept time is stored to the second, so the sub-second part comes from the clock.
    const struct {
        int nowMilliseconds;
        std::int64_t seconds;
    } cases[] = {{0, 3600}, {400, 3600}, {500, 3600}, {600, 3599}, {1500, 3598}, {2500, 3598}};
    const auto base = now;
    for (const auto& c : cases) {
        // Going back to `base` first gives each case the same accept time, so just the
        // milliseconds added below differ. At 500 ms the wait is 3599.5 and goes to the even 3600;
        // at 2500 ms it is 3597.5 and goes to the even 3598.
        now = base;
        Mission(7, Status::Completed, 11 * 3600);
        now = base + std::chrono::milliseconds(c.nowMilliseconds);
        EXPECT_EQ(MissionAwaitController::SecondsUntilNextMission(), c.seconds) << c.nowMilliseconds;
    }
}

TEST_F(MissionAwaitControllerTest, TheCountdownTicksEachSecondStopsAtZeroAndEmptiesItsTextWhenClosed) {
    Mission(7, Status::Completed, 11 * 3600);
    Open();
    ASSERT_EQ(Shown(), "wait");
    const std::int64_t start = countdown->RemainingSeconds();
    // A second may already have been counted off while the panel opened, so both values are
    // accepted and later checks are relative to `start`.
    EXPECT_GE(start, 3599);
    EXPECT_LE(start, 3600);
    EXPECT_EQ(timerText->text, MissionAwaitController::FormatRemaining(countdown->Value()));
    EXPECT_TRUE(timerText->text == "01:00:00" || timerText->text == "00:59:59") << timerText->text;

    Advance(3.5f);
    // Half a second is left over from 3.5, and a partial second does not tick.
    EXPECT_EQ(countdown->RemainingSeconds(), start - 3);
    EXPECT_EQ(timerText->text, MissionAwaitController::FormatRemaining(countdown->Value()));

    Close();
    EXPECT_EQ(timerText->text, "");
    EXPECT_FALSE(countdown->IsRunning());

    // Two seconds before it is due: the countdown reaches zero and stops there; the panel stays as it was.
    now += std::chrono::seconds(3600 - 2);
    Open();
    Advance(5.0f);
    EXPECT_EQ(timerText->text, "00:00:00");
    EXPECT_FALSE(countdown->IsRunning());
    EXPECT_EQ(Shown(), "wait");
    EXPECT_EQ(Info().MissionIndex(), 7);
}

}  // namespace
