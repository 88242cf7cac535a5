/*
 * Ties a scene toggle to the stored difficulty and checks both directions: on stands for Easy, off
 * for Normal. At start the toggle takes its state from the settings record, and from then on a
 * change of the toggle is written back and announced by the record's event. The tests set the
 * stored type first, then build the switch and step a frame, since the component reads the record
 * when it starts.
 */
#include <gtest/gtest.h>

#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/display/DifficultyToggle.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Display::DifficultyToggle;
using Game::Params::DifficultyType;

class DifficultyToggleTest : public PanelsFixture {
public:
    // Returns a reference into the shared settings record, so a SetType here changes what the
    // component reads.
    static Settings::Game::Models::DifficultyInfo& Difficulty() {
        return Settings::MainSettingsManager::GameSettings().playerInfo.difficultyInfo;
    }
    /// A switch with its toggle on an inactive child, as scene data may have it.
    engine::Toggle* MakeSwitch() {
        auto* object = Make("Difficulty");
        toggle = MakeHidden("Toggle", object)->AddComponent<engine::Toggle>();
        object->AddComponent<DifficultyToggle>();
        // Added before the frame runs, so a change event raised during that frame is counted.
        toggle->onValueChanged.AddListener([this](bool) { ++changes; });
        Step();
        return toggle;
    }

    engine::Toggle* toggle = nullptr;
    int changes = 0;
};

TEST_F(DifficultyToggleTest, TheSwitchShowsTheStoredDifficultyWithoutRaisingItsChange) {
    for (const auto& [stored, on] : {std::pair{DifficultyType::Easy, true}, std::pair{DifficultyType::Normal, false}}) {
        SCOPED_TRACE(on);
        Difficulty().SetType(stored);
        MakeSwitch();
        EXPECT_EQ(toggle->isOn(), on);
        // The counter is not reset between the two rounds, so a change raised in the first would
        // fail the second as well.
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(Difficulty().Type(), stored);
    }
}

TEST_F(DifficultyToggleTest, EachChangeStoresTheDifficultyAndNotifiesIt) {
    Difficulty().SetType(DifficultyType::Normal);
    MakeSwitch();
    std::vector<DifficultyType> notified;
    Difficulty().onDifficultyChanged.Connect([&](DifficultyType type) { notified.push_back(type); });
    toggle->set_isOn(true);
    EXPECT_EQ(Difficulty().Type(), DifficultyType::Easy);
    toggle->set_isOn(false);
    EXPECT_EQ(Difficulty().Type(), DifficultyType::Normal);
    // Comparing the whole list also catches a duplicate or a swapped notification.
    EXPECT_EQ(notified, (std::vector<DifficultyType>{DifficultyType::Easy, DifficultyType::Normal}));
}

TEST_F(DifficultyToggleTest, WithoutAToggleItLogsAndDoesNothing) {
    Make("Difficulty")->AddComponent<DifficultyToggle>();
    Step();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Can't find one of Toggle-/DifficultyInfo-component"));
}

}  // namespace
