/*
 * Checks the two ways an unlock raised by a part can go: by default through the started managers
 * to the game service, or to a source set with SetAchievementUnlock, which then takes it instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "aircraft/components/PartSources.h"
#include "tests/services/achievements/AchievementsFixture.h"

namespace {

using Game::Airplane::Components::PartSources;
using Settings::Game::Models::AchievementTypes;

class PartSourcesUnlockTest : public services_test::AchievementsFixture {};

// The parts' unlocks (water contact, own bomb, empty-fuel landing) reach the achievement manager unless a source
// replaces it.
TEST_F(PartSourcesUnlockTest, APartsUnlockReachesTheAchievementManagerUnlessASourceTakesIt) {
    StartManagers();
    PartSources::UnlockAchievement(AchievementTypes::Swimmer);
    EXPECT_EQ(gameService->unlocked, (std::vector<std::string>{"swim"}));

    // The source below holds a reference to this local, so it is usable only while the test body
    // runs.
    std::vector<AchievementTypes> taken;
    PartSources::SetAchievementUnlock([&](AchievementTypes type) { taken.push_back(type); });
    PartSources::UnlockAchievement(AchievementTypes::SafeLand);
    EXPECT_EQ(taken, (std::vector<AchievementTypes>{AchievementTypes::SafeLand}));
    // Still the single earlier entry: the source replaces the manager and does not run beside it.
    EXPECT_EQ(gameService->unlocked, (std::vector<std::string>{"swim"}));
}

}  // namespace
