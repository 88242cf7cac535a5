/*
 * Checks how the end of a flight is turned into an event: which end type fits a launch and its
 * result, and how the event's arguments carry optional actions. The type is read from the current
 * launch settings, so the tutorial variant and the launch are set before the call. The arguments
 * are five slots: the type, the result and three actions that may be empty.
 */
#include "gameplay/modes/GameEnd.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Modes::GameEndType;

class GameEndTest : public ScenarioFixture {};

TEST_F(GameEndTest, TheEndPanelOfALaunchAndResult) {
    MakeServices();
    struct Case {
        GameMode mode;
        CompanyMode company;
        CompanyTutorialType variant;
        bool success;
        bool last;
        GameEndType type;
    };
    const auto A = CompanyTutorialType::TutorialA;
    const auto B = CompanyTutorialType::TutorialB;
    // The tutorial variant matters only for a lost tutorial, where B has its own type. The
    // last-level flag matters only together with a win: a lost last level still gives the plain
    // company type.
    const std::vector<Case> cases = {
        {GameMode::Company, CompanyMode::Tutorial, A, true, false, GameEndType::TutorialWin},
        {GameMode::Company, CompanyMode::Tutorial, B, true, false, GameEndType::TutorialWin},
        {GameMode::Company, CompanyMode::Tutorial, A, false, false, GameEndType::TutorialLose},
        {GameMode::Company, CompanyMode::Tutorial, B, false, false, GameEndType::NewTutorialLose},
        {GameMode::Company, CompanyMode::Base, A, true, true, GameEndType::CompanyCompleted},
        {GameMode::Company, CompanyMode::Hardmode, A, true, false, GameEndType::Company},
        {GameMode::Company, CompanyMode::Base, A, false, true, GameEndType::Company},
        {GameMode::Airfight, CompanyMode::Null, A, true, false, GameEndType::AirFight},
        {GameMode::AntiAirCraft, CompanyMode::Null, A, false, false, GameEndType::AntiAirCraft},
        {GameMode::Free, CompanyMode::Null, A, false, false, GameEndType::Free},
        {GameMode::Constructor, CompanyMode::Null, A, false, false, GameEndType::Constructor},
        {GameMode::PilotSchool, CompanyMode::Null, A, true, false, GameEndType::PilotSchool},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Settings::EnumName(c.mode) + "/" + Settings::EnumName(c.company) + "/" +
                     Settings::EnumName(c.variant));
        SaveTutorialVariant(c.variant);
        Launch(c.mode, c.company);
        EXPECT_EQ(Game::Modes::GetGameEndType(Menu::Settings::GameLoadParams::Settings(), c.success, c.last), c.type);
    }
    Launch(GameMode::Save);
    // The error is caught by hand because its text is checked too, and that text names the mode.
    try {
        Game::Modes::GetGameEndType(Menu::Settings::GameLoadParams::Settings(), true);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Mode Save is not implemented!");
    }
}

TEST(GameEndArgs, MissingAndEmptyActionsMeanNone) {
    int runs = 0;
    // The empty action goes to slot 2 and the counter to slot 3; slot 4 is not passed at all, yet
    // the list still has five entries.
    const auto args = Game::Modes::GameEndArgs(GameEndType::PilotSchool, true, {}, [&] { ++runs; });
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(std::any_cast<GameEndType>(args[0]), GameEndType::PilotSchool);
    EXPECT_TRUE(std::any_cast<bool>(args[1]));
    EXPECT_FALSE(Game::Modes::GameEndActionAt(args, 2));
    Game::Modes::GameEndActionAt(args, 3)();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Game::Modes::GameEndActionAt(args, 4));
    // Arguments that end after the result are accepted: asking for a slot past the end gives an
    // empty action and does not throw.
    const Core::EventArgs shortArgs{GameEndType::PilotSchool, true};
    EXPECT_FALSE(Game::Modes::GameEndActionAt(shortArgs, 2));
    EXPECT_FALSE(Game::Modes::GameEndActionAt(shortArgs, 4));
}

}  // namespace
