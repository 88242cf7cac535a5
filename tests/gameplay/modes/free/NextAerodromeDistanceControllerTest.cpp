// The next-airdrome read-out: the next two airdromes ahead of the distance flown, "--" where none is left.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "gameplay/modes/free/FreeModeController.h"
#include "gameplay/modes/free/NextAerodromeDistanceController.h"
#include "tests/support/EngineFixture.h"

namespace modes_test {
namespace {

using Game::Modes::Free::NextAerodromeDistanceController;

class NextAerodromeDistanceControllerTest : public testing_support::EngineFixture {};

TEST_F(NextAerodromeDistanceControllerTest, TheNextTwoAheadAndDashesBeyondTheLast) {
    auto* object = Make("NextAerodromes");
    auto* readOut = object->AddComponent<NextAerodromeDistanceController>();
    for (const char* name : {"Next1", "Next2"})
        readOut->nextAerodromeTexts.emplace_back(Make(name, object)->AddComponent<engine::Text>());
    readOut->SetUp({5.0f, 1.0f, 2.0f});
    EXPECT_EQ(readOut->AerodromeDistances(), (std::vector<float>{1.0f, 2.0f, 5.0f}));

    struct Case {
        float distance;
        std::string first, second;
    };
    const std::vector<Case> cases = {
        {0.0f, "1 km", "2 km"},
        {1.0f, "1 km", "4 km"},  // an airdrome just reached is behind
        {1.5f, "0.5 km", "3.5 km"},
        {4.0f, "1 km", "--"},
        {5.0f, "--", "--"},
        {9.0f, "--", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // Through the mode's distance update, which the enabled read-out follows.
        Game::Modes::Free::FreeModeController::OnDistanceUpdate()(c.distance);
        EXPECT_EQ(readOut->nextAerodromeTexts[0].Get()->text, c.first);
        EXPECT_EQ(readOut->nextAerodromeTexts[1].Get()->text, c.second);
    }
    object->SetActive(false);
    Game::Modes::Free::FreeModeController::OnDistanceUpdate()(0.0f);
    EXPECT_EQ(readOut->nextAerodromeTexts[0].Get()->text, "--") << "a disabled read-out does not follow";
}

}  // namespace
}  // namespace modes_test
