/*
 * Checks the functions behind the mode buttons, which turn a chosen mode and the saved progress
 * into a launch record of game mode, story mode and airplane. The order of writes matters: the
 * airplane is derived from the mode and story already written, and a game-mode write adjusts the
 * level for the sub-mode it finds. Tests therefore seed the launch with values that differ from
 * the expected ones, and one listens to the airplane change to see what was written before it.
 */
#include "menu/modes/ModeLaunchWrites.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "tests/menu/modes/ModesFixture.h"

namespace {
using Game::Params::CompanyMode;
using Game::Params::GameMode;
using Menu::Settings::StoryMode;
using AirplaneType = Game::Airplane::Params::AirplaneType;
using menu_testing::Progress;
namespace Modes = Menu::UI::Modes;

/// What the launch record and the progress record held when the airplane was written.
struct AtAirplaneWrite {
    GameMode mode;
    StoryMode story;
    bool firstCompanyLoad;
};

class ModeLaunchWritesTest : public menu_testing::ModesFixture {
public:
    /// Records the state at the airplane write (the last write of every button that writes one).
    void WatchAirplaneWrite() {
        // The handler runs inside the airplane write, so it sees what was written up to then. A
        // mode, story or flag written later would appear here with its old value.
        Launch().onAirplaneChange.Connect([this](AirplaneType) {
            seen = AtAirplaneWrite{Launch().GetGameMode(), Launch().GetStoryMode(),
                                   record->firstRunInfo.IsFirstCompanyLoad()};
        });
    }
    // Empty until an airplane change is announced, which tells a missing write apart from one that
    // came too early.
    std::optional<AtAirplaneWrite> seen;
};

TEST_F(ModeLaunchWritesTest, CompanyEntryWritesFlagModeStoryThenAirplane) {
    struct Case {
        const char* name;
        Progress progress;
        bool firstRunVariant;
        GameMode before;
        StoryMode expected;
        AirplaneType airplane;
        bool flagAfter;
    };
    // The variant, not the flag, decides whether the flag is cleared. The first case clears it,
    // the second finds it already cleared, and the third takes the regular variant and leaves it
    // set. An unfinished tutorial leads to level -4 and the SPAD_S7; otherwise the checkpoint
    // picks both, such as 8 for the BF109 and 4 for the IL_2.
    const Case cases[] = {
        {"first entry, tutorial not done", {.tutorialCheckpoint = -4}, true, GameMode::Airfight,
         {CompanyMode::Tutorial, -4}, AirplaneType::SPAD_S7, false},
        {"regular entry at checkpoint 8", {.checkpoint = 8, .firstCompanyLoad = false}, false, GameMode::Free,
         {CompanyMode::Base, 8}, AirplaneType::BF109, false},
        {"regular variant leaves the flag", {.checkpoint = 4}, false, GameMode::Constructor, {CompanyMode::Base, 4},
         AirplaneType::IL_2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.progress);
        // The previous mode is set before the watcher is connected, so nothing this setter causes
        // can be recorded.
        Launch().SetGameMode(c.before);
        Launch().airplane = AirplaneType::JetFight;  // any other value, so the write is announced
        seen.reset();
        // Leaves just this case's watcher connected, so one airplane write is recorded once.
        Launch().onAirplaneChange.DisconnectAll();
        WatchAirplaneWrite();

        Modes::WriteCompanyEntry(c.firstRunVariant);

        // An assertion and not an expectation, because the lines below read the optional and must
        // not run when it is empty.
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->mode, GameMode::Company);
        EXPECT_EQ(seen->story, c.expected);
        EXPECT_EQ(seen->firstCompanyLoad, c.flagAfter);
        EXPECT_EQ(Launch().GetAirplane(), c.airplane);
        // The flag is read again after the call, so a write that follows the airplane would also
        // be noticed.
        EXPECT_EQ(record->firstRunInfo.IsFirstCompanyLoad(), c.flagAfter);
    }
}

TEST_F(ModeLaunchWritesTest, ModeButtonsWriteTheModeThenTheAirplaneOfTheMode) {
    struct Case {
        const char* name;
        GameMode mode;
        StoryMode story;  // set on the launch record before the click
        AirplaneType airplane;
    };
    // Checkpoint 13 opens up to JU88; level selection and air defence keep the FW190 set before.
    const Case cases[] = {
        {"company base", GameMode::Company, {CompanyMode::Base, 13}, AirplaneType::JU88},
        {"air fight", GameMode::Airfight, StoryMode::Empty(), AirplaneType::JU88},
        {"free flight", GameMode::Free, StoryMode::Empty(), AirplaneType::JU88},
        {"constructor", GameMode::Constructor, StoryMode::Empty(), AirplaneType::SPAD_S7},
        {"pilot school", GameMode::PilotSchool, StoryMode::Empty(), AirplaneType::SPAD_S7},
        {"air defence", GameMode::AntiAirCraft, StoryMode::Empty(), AirplaneType::FW190},
        {"level selection", GameMode::Company, {CompanyMode::LevelSelection, 5}, AirplaneType::FW190},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use({.checkpoint = 13, .levelSelection = true});
        Launch().gameMode = GameMode::Company;
        // The company cases need their sub-mode in place beforehand, because choosing the company
        // without one is an error.
        Launch().storyMode = c.story;
        // No mode that picks an airplane picks the FW190 here, so finding it afterwards means that
        // the airplane was not written.
        Launch().airplane = AirplaneType::FW190;
        Modes::WriteChosenMode(c.mode);
        EXPECT_EQ(Launch().GetGameMode(), c.mode);
        EXPECT_EQ(Launch().GetAirplane(), c.airplane);
    }
}

// After a company flight the launch record still carries its checkpoint; the other modes start in their start area.
TEST_F(ModeLaunchWritesTest, AModeOtherThanTheCompanyStartsFromTheStartArea) {
    for (const GameMode mode : {GameMode::Airfight, GameMode::Free, GameMode::Constructor, GameMode::PilotSchool,
                                GameMode::AntiAirCraft}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Use({.checkpoint = 13});
        Launch().gameMode = GameMode::Company;
        Launch().storyMode = StoryMode(CompanyMode::Base, 13);
        Modes::WriteChosenMode(mode);
        EXPECT_EQ(Launch().GetStoryMode().GetCompanyMode(), CompanyMode::Null);
        // Without the reset the level would still be 13 from the company flight, and the other
        // mode would begin at that checkpoint.
        EXPECT_EQ(Launch().GetStoryMode().LevelNum(), -4);
    }
    // Back to the company, its saved checkpoint returns.
    Modes::WriteCompanyEntry(false);
    // The launch held no sub-mode and level -4 just before, so Base and 13 can only have come from
    // the saved progress.
    EXPECT_EQ(Launch().GetStoryMode().GetCompanyMode(), CompanyMode::Base);
    EXPECT_EQ(Launch().GetStoryMode().LevelNum(), 13);
}

TEST_F(ModeLaunchWritesTest, SubModeButtonsWriteTheStoryModeBeforeTheGameMode) {
    struct Case {
        const char* name;
        Progress progress;
        CompanyMode companyMode;
        StoryMode expected;
        AirplaneType airplane;
    };
    // The launch starts at level 3. With company checkpoint 7 and hard checkpoint 9, hard mode
    // takes 7; with hard checkpoint 2 the 7 is refused and 3 stays. When hard mode is closed, the
    // sub-mode becomes Base and the level is again 7. Level selection moves to its checkpoint 21.
    const Case cases[] = {
        // The game-mode write re-derives the checkpoint from the saved company, keeping the sub-mode written first.
        {"hard mode open", {.checkpoint = 7, .hardAvailable = true, .hardCheckpoint = 9}, CompanyMode::Hardmode,
         {CompanyMode::Hardmode, 7}, AirplaneType::BF109},
        // The hard record refuses a number past its own checkpoint: the launch keeps the number it had.
        {"hard mode behind the company", {.checkpoint = 7, .hardAvailable = true, .hardCheckpoint = 2},
         CompanyMode::Hardmode, {CompanyMode::Hardmode, 3}, AirplaneType::BF109},
        {"hard mode closed falls back to base", {.checkpoint = 7}, CompanyMode::Hardmode, {CompanyMode::Base, 7},
         AirplaneType::BF109},
        {"level selection keeps the airplane", {.checkpoint = 21, .levelSelection = true},
         CompanyMode::LevelSelection, {CompanyMode::LevelSelection, 21}, AirplaneType::SPAD_S7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.progress);
        Launch().gameMode = GameMode::Company;
        // Level 3 equals none of the saved checkpoints, so an expected 3 means the level was kept
        // and any other number means it was derived again.
        Launch().storyMode = StoryMode(CompanyMode::Base, 3);
        // Only the level selection case expects this airplane afterwards, which shows that it was
        // left alone; the hard and base cases replace it with the BF109 of their level.
        Launch().airplane = AirplaneType::SPAD_S7;
        Modes::WriteSubMode(c.companyMode, GameMode::Company);
        EXPECT_EQ(Launch().GetGameMode(), GameMode::Company);
        EXPECT_EQ(Launch().GetStoryMode(), c.expected);
        EXPECT_EQ(Launch().GetAirplane(), c.airplane);
    }
}

TEST_F(ModeLaunchWritesTest, CompanyWithoutSubModeIsAnErrorAndWritesNothing) {
    Use({.checkpoint = 13});
    Launch().gameMode = GameMode::Airfight;
    Launch().storyMode = StoryMode::Empty();
    Launch().airplane = AirplaneType::FW190;
    // The exception is caught by hand so that its exact text can be compared as well as its type.
    try {
        Modes::WriteChosenMode(GameMode::Company);
        FAIL() << "expected the error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "It's unavailable to play CompanyMode with StoryMode.Null!");
    }
    // The check for a sub-mode has to come before the first write, so all three values must still
    // be the ones set above.
    EXPECT_EQ(Launch().GetStoryMode().GetCompanyMode(), CompanyMode::Null);
    EXPECT_EQ(Launch().GetGameMode(), GameMode::Airfight);
    EXPECT_EQ(Launch().GetAirplane(), AirplaneType::FW190);
    // Other modes need no sub-mode.
    EXPECT_NO_THROW(Modes::WriteChosenMode(GameMode::AntiAirCraft));
}

// The index depends on the level number alone, so this test needs no fixture and no records.
TEST(MapLevelIndexTest, LevelNumbersMapToTheirWeek) {
    struct Case {
        int level;
        int index;
    };
    // The index is the level minus one, held between 0 and 20: 11 gives 10, while 0 and -4 stop at
    // 0 and 30 stops at 20. The result is therefore a valid index into a list of 21 maps for any
    // of these levels.
    const Case cases[] = {{-4, 0}, {0, 0}, {1, 0}, {11, 10}, {21, 20}, {30, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Modes::MapLevelIndex(c.level), c.index);
    }
}

}  // namespace
