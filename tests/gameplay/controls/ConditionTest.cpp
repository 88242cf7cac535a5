/*
 * Checks how a Condition accepts or rejects a swipe by its minimum length and by its pair of start
 * and finish cells, each check having its own switch.
 */
#include "gameplay/controls/Condition.h"

#include <gtest/gtest.h>

namespace {

using Game::Controls::Condition;
using Game::Controls::sendSwipeData;

// The swipe runs along x from 0, so its end points are `distance` apart. The length is given
// separately so that the two can disagree.
sendSwipeData Swipe(std::uint32_t from, std::uint32_t to, float distance, float length) {
    sendSwipeData swipe;
    swipe.startInfo = {{0.0f, 0.0f}, from, 0.0f};
    swipe.finishInfo = {{distance, 0.0f}, to, 0.5f};
    swipe.Length = length;
    return swipe;
}

TEST(ConditionTest, LengthThenGridDecide) {
    Condition condition;
    condition.checkLength = true;
    condition.checkGrid = true;
    condition.SetLength(100.0f);
    // Cell 3 may finish in 1 or 2. Cell 4 is listed but has no accepted finish, which rejects it
    // just like the unlisted cell 5.
    condition.SetCellDependences({{3, {1, 2}}, {4, {}}});
    const struct {
        sendSwipeData swipe;
        bool achieved;
        const char* what;
    } cases[] = {
        {Swipe(3, 2, 150, 150), true, "long enough, accepted finish"},
        {Swipe(3, 2, 150, 0), true, "no length yet: the distance counts"},
        {Swipe(3, 2, 150, 99.9f), false, "the length counts over the distance"},
        {Swipe(3, 2, 99, 0), false, "too short a distance"},
        {Swipe(3, 2, 100, 0), true, "exactly the minimum"},
        {Swipe(3, 0, 150, 150), false, "finish not listed"},
        {Swipe(4, 2, 150, 150), false, "start with no finishes"},
        {Swipe(5, 2, 150, 150), false, "start not listed"},
    };
    for (const auto& c : cases) EXPECT_EQ(condition.Achieved(c.swipe), c.achieved) << c.what;
    EXPECT_TRUE(condition.checkLength);
    EXPECT_TRUE(condition.checkGrid);
}

TEST(ConditionTest, SwitchedOffChecksPassEverything) {
    Condition condition;
    // Setting a minimum does not switch the length check on, so a swipe of length 1 still passes.
    condition.SetLength(1000.0f);
    EXPECT_TRUE(condition.Achieved(Swipe(5, 9, 1, 1)));
    condition.checkGrid = true;
    // With the grid check on and no dependences set, no start cell is listed and the swipe fails.
    EXPECT_FALSE(condition.Achieved(Swipe(5, 9, 1, 1)));
    condition.SetCellDependences({{5, {9}}});
    EXPECT_TRUE(condition.Achieved(Swipe(5, 9, 1, 1)));
    EXPECT_FALSE(condition.checkLength);
}

}  // namespace
