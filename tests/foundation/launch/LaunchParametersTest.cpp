/*
 * Checks the launch record, which holds the game mode, story mode, modifier flags, airplane and
 * wing set-up for the next game, and the GameLoadParams component that holds one for the whole
 * program. The setters don't just store: they check the request against the saved progress and may
 * change or refuse it. Tests therefore call Use first to install a progress record, then build a
 * launch with LaunchIn and apply a setter. Later tests cover the JSON form and the holder, which
 * passes changes in the player's record on to the flags.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/GameSettings.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "tests/support/EngineFixture.h"
#include "engine/scene/FieldCodec.h"

namespace {
using Game::Params::CompanyMode;
using Game::Params::GameMode;
using Game::Params::GameModifierTypes;
using Menu::Settings::GameLoadParams;
using Menu::Settings::GameModifiers;
using Menu::Settings::StoryMode;
using AirplaneType = Game::Airplane::Params::AirplaneType;
using Launch = Menu::Settings::GameSettings;

/// Saved progress that the launch rules read.
struct Progress {
    // The defaults describe a player who has finished the tutorial and unlocked nothing else. A
    // case names just the fields in which it differs.
    int tutorialCheckpoint = 1;  // 1: completed
    int checkpoint = 1;
    bool hardAvailable = false;
    int hardCheckpoint = 1;
    bool levelSelection = false;
    bool developer = false;
    bool jetOn = false;
    bool nuclearOn = false;
};

class LaunchTest : public testing_support::EngineFixture {
public:
    // Installs a new progress record as the current one, so a second call in the same test
    // replaces everything the first one set.
    void Use(const Progress& p) {
        // Two types are called GameSettings: this one is the saved progress, while Launch names
        // the one for the next game.
        auto record = std::make_shared<Settings::Game::GameSettings>(Settings::Game::GameSettings::New());
        Settings::CurrentRecords::SetProgress(record);
        auto& company = record->gameModeInfos.companyModeInfo;
        if (p.checkpoint > 1) company.SetCheckpointNumber(p.checkpoint);  // also completes the tutorial
        // Must come after SetCheckpointNumber, which would otherwise overwrite a tutorial that the
        // case wants unfinished.
        company.SetTutorialCheckpointNumber(p.tutorialCheckpoint);
        company.SetIsLevelSelectionAvailable(p.levelSelection);
        record->gameModeInfos.hardModeCompanyInfo.SetIsAvailable(p.hardAvailable);
        record->gameModeInfos.hardModeCompanyInfo.SetCheckpointNumber(p.hardCheckpoint);
        record->playerInfo.SetIsDeveloper(p.developer);
        record->playerInfo.jetFighterInfo.SetIsActive(p.jetOn);
        record->playerInfo.nuclearBombInfo.SetIsActive(p.nuclearOn);
    }
    /// A launch record in game mode `mode` with the story mode set directly.
    static Launch LaunchIn(GameMode mode, StoryMode story = StoryMode::Empty()) {
        // The fields are written directly, past the setters. A case can so start from a
        // combination that the setters would change, and without a refresh of the flags.
        Launch launch;
        launch.gameMode = mode;
        launch.storyMode = story;
        return launch;
    }
    static std::vector<bool> Flags(const GameModifiers& modifiers) { return modifiers.values; }
};

TEST_F(LaunchTest, FreshLaunchRecordAndNew) {
    const Launch fresh;
    EXPECT_EQ(fresh.GetStoryMode(), StoryMode::Empty());
    // -4 is also what later cases see when a level number is refused, since their launch starts
    // from this empty story mode.
    EXPECT_EQ(fresh.GetStoryMode().LevelNum(), -4);
    EXPECT_EQ(Flags(fresh.Modifiers()), std::vector<bool>(6, false));
    const Launch made = Launch::New();
    EXPECT_EQ(made.GetGameMode(), GameMode::Company);
    EXPECT_EQ(made.GetStoryMode(), StoryMode(CompanyMode::Base, 1));
    EXPECT_EQ(made.GetAirplane(), AirplaneType::SPAD_S7);
    // This default angle serves as the mark of an untouched wing set-up in the constructor test
    // below.
    EXPECT_FLOAT_EQ(made.GetWingsPairData().wingSetUpInfo.Euler(), 8.71f);
}

TEST_F(LaunchTest, GameModeDerivesTheStoryMode) {
    struct Case {
        const char* name;
        Progress progress;
        GameMode mode;
        StoryMode before;
        StoryMode expected;
    };
    // In company mode the number comes from the saved progress: an unfinished tutorial forces
    // Tutorial with its own checkpoint, otherwise the company checkpoint is used. Hard mode
    // survives if it is available, yet it takes the company's 7, not its own 9. In the other modes
    // the company mode becomes Null and the number stays as it was, even -4 or 3.
    const Case cases[] = {
        {"tutorial not completed", {.tutorialCheckpoint = -4}, GameMode::Company, StoryMode::Empty(),
         {CompanyMode::Tutorial, -4}},
        {"tutorial variant A halfway", {.tutorialCheckpoint = -1, .checkpoint = 1}, GameMode::Company,
         {CompanyMode::Base, 1}, {CompanyMode::Tutorial, -1}},
        {"completed, from Null", {.checkpoint = 7}, GameMode::Company, StoryMode::Empty(), {CompanyMode::Base, 7}},
        {"completed, keeps hard mode", {.checkpoint = 7, .hardAvailable = true, .hardCheckpoint = 9},
         GameMode::Company, {CompanyMode::Hardmode, 2}, {CompanyMode::Hardmode, 7}},
        {"completed, hard mode gone", {.checkpoint = 7}, GameMode::Company, {CompanyMode::Hardmode, 2},
         {CompanyMode::Base, 7}},
        {"free flight", {.checkpoint = 7}, GameMode::Free, {CompanyMode::Base, 7}, {CompanyMode::Null, 7}},
        {"air fight", {}, GameMode::Airfight, {CompanyMode::Tutorial, -4}, {CompanyMode::Null, -4}},
        {"air defence", {}, GameMode::AntiAirCraft, {CompanyMode::Base, 1}, {CompanyMode::Null, 1}},
        {"constructor", {}, GameMode::Constructor, {CompanyMode::LevelSelection, 3}, {CompanyMode::Null, 3}},
        {"pilot school", {}, GameMode::PilotSchool, {CompanyMode::Base, 1}, {CompanyMode::Null, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.progress);
        // Starting in Free means that the free flight case sets the mode it already has; the story
        // mode must be derived again even so.
        Launch launch = LaunchIn(GameMode::Free, c.before);
        launch.SetGameMode(c.mode);
        EXPECT_EQ(launch.GetGameMode(), c.mode);
        EXPECT_EQ(launch.GetStoryMode().GetCompanyMode(), c.expected.GetCompanyMode());
        EXPECT_EQ(launch.GetStoryMode().LevelNum(), c.expected.LevelNum());
    }
}

TEST_F(LaunchTest, StoryModeIsCheckedAgainstTheSavedCompany) {
    struct Case {
        const char* name;
        Progress progress;
        GameMode mode;
        StoryMode asked;
        StoryMode expected;
        bool refreshed;
    };
    // A mode that isn't open falls back to Base with the asked number. Otherwise the mode is taken
    // and the number is checked on its own: with hard checkpoint 4, level 3 is accepted and 5 is
    // refused, which leaves -4. Tutorial numbers count up from -4, so at checkpoint -3 the number
    // -2 is too far. A developer skips the number check, and an open level selection accepts 30
    // with checkpoint 21. Hard mode asked for during the tutorial turns -1 into 1.
    const Case cases[] = {
        {"hard mode not available", {.checkpoint = 6}, GameMode::Company, {CompanyMode::Hardmode, 5},
         {CompanyMode::Base, 5}, false},
        {"hard mode available", {.checkpoint = 6, .hardAvailable = true, .hardCheckpoint = 4}, GameMode::Company,
         {CompanyMode::Hardmode, 3}, {CompanyMode::Hardmode, 3}, true},
        {"hard checkpoint not reached", {.checkpoint = 6, .hardAvailable = true, .hardCheckpoint = 4},
         GameMode::Company, {CompanyMode::Hardmode, 5}, {CompanyMode::Hardmode, -4}, true},
        {"level selection open: any checkpoint", {.checkpoint = 21, .levelSelection = true}, GameMode::Company,
         {CompanyMode::LevelSelection, 30}, {CompanyMode::LevelSelection, 30}, true},
        {"level selection closed", {.checkpoint = 3}, GameMode::Company, {CompanyMode::LevelSelection, 2},
         {CompanyMode::Base, 2}, false},
        {"base beyond the saved checkpoint", {.checkpoint = 3}, GameMode::Company, {CompanyMode::Base, 4},
         {CompanyMode::Base, -4}, true},
        {"developer: any checkpoint", {.checkpoint = 3, .developer = true}, GameMode::Company,
         {CompanyMode::Base, 20}, {CompanyMode::Base, 20}, true},
        {"tutorial beyond its checkpoint", {.tutorialCheckpoint = -3}, GameMode::Company,
         {CompanyMode::Tutorial, -2}, {CompanyMode::Tutorial, -4}, true},
        {"hard mode during the tutorial starts at 1", {.tutorialCheckpoint = -2, .hardAvailable = true},
         GameMode::Company, {CompanyMode::Hardmode, -1}, {CompanyMode::Hardmode, 1}, true},
        {"outside the company: Null, number refused", {.checkpoint = 5}, GameMode::Free, {CompanyMode::Base, 5},
         {CompanyMode::Null, -4}, true},
        {"outside the company, developer", {.developer = true}, GameMode::Airfight, {CompanyMode::Base, 5},
         {CompanyMode::Null, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.progress);
        Launch launch = LaunchIn(c.mode);
        // Sentinel flags: a refresh always rewrites AmmoInfinity to true in these modes.
        launch.modifiers = GameModifiers(std::vector<bool>{false, false, true, false, false, false});
        launch.SetStoryMode(c.asked);
        EXPECT_EQ(launch.GetStoryMode().GetCompanyMode(), c.expected.GetCompanyMode());
        EXPECT_EQ(launch.GetStoryMode().LevelNum(), c.expected.LevelNum());
        // The flag started as false, so true proves that a refresh ran. It stays false in the two
        // cases that fall back to Base.
        EXPECT_EQ(launch.Modifiers().Item(GameModifierTypes::AmmoInfinity), c.refreshed);
    }
}

TEST_F(LaunchTest, ModifiersFollowTheTableOfModes) {
    using F = std::vector<bool>;
    struct Case {
        GameMode mode;
        CompanyMode company;
        bool switchedOn;  // jet and nuclear bombs switched on
        F expected;       // Gravitation, JetFighter, Skin, AmmoInfinity, NuclearBombs, NotSaveRecord
    };
    // JetFighter and NuclearBombs follow the player's switches, except that Free gives no
    // JetFighter even when it is on. Tutorial takes away Gravitation, Skin and NotSaveRecord. The
    // last three modes clear every flag. F(6, false) needs its parentheses: with braces it would
    // be a list of two values.
    const Case cases[] = {
        {GameMode::Company, CompanyMode::Base, true, F{1, 1, 1, 1, 1, 1}},
        {GameMode::Company, CompanyMode::Base, false, F{1, 0, 1, 1, 0, 1}},
        {GameMode::Company, CompanyMode::Tutorial, true, F{0, 1, 0, 1, 1, 0}},
        {GameMode::Airfight, CompanyMode::Null, true, F{1, 1, 1, 1, 1, 1}},
        {GameMode::Airfight, CompanyMode::Null, false, F{1, 0, 1, 1, 0, 1}},
        {GameMode::Free, CompanyMode::Null, true, F{1, 0, 1, 1, 1, 1}},
        {GameMode::Free, CompanyMode::Tutorial, false, F{0, 0, 0, 1, 0, 0}},
        {GameMode::AntiAirCraft, CompanyMode::Null, true, F(6, false)},
        {GameMode::Constructor, CompanyMode::Null, true, F(6, false)},
        {GameMode::PilotSchool, CompanyMode::Base, true, F(6, false)},
    };
    for (const auto& c : cases) {
        // Mode and company mode packed into one number, to tell the rows apart in a failure
        // message.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.company));
        Use({.jetOn = c.switchedOn, .nuclearOn = c.switchedOn});
        // The start values matter. From all true, Base ends with Gravitation, Skin and
        // NotSaveRecord on; the set-up test of the holder starts without flags and ends with those
        // three off.
        GameModifiers modifiers(std::vector<bool>(6, true));
        modifiers.Refresh(c.mode, c.company);
        EXPECT_EQ(modifiers.values, c.expected);
    }
}

TEST_F(LaunchTest, RefreshRefusesSaveAndUnknownModes) {
    Use({});
    const struct {
        int mode;
        const char* shown;  // a member by its name, any other value as its number
    } cases[] = {{1, "Save"}, {7, "7"}, {-1, "-1"}};
    // Save is a named mode that has no launch rules, so it is refused in the same way as numbers
    // outside the enumeration.
    for (const auto& [mode, shown] : cases) {
        GameModifiers modifiers(std::vector<bool>(6, true));
        try {
            modifiers.Refresh(static_cast<GameMode>(mode), CompanyMode::Tutorial);
            FAIL() << "no error for " << mode;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Argument out of range: gameMode = ") + shown);
        }
        // The old flags are cleared before the mode is examined, so a refused refresh doesn't
        // leave the former all-true state behind.
        EXPECT_EQ(modifiers.values, std::vector<bool>(6, false));  // as after the first step
    }
}

TEST_F(LaunchTest, ModifiersStartWithSixFalseFlags) {
    GameModifiers modifiers;
    // A bare GameModifiers has no flags at all until Initialize is called, unlike the one inside a
    // fresh launch record, which already has six.
    EXPECT_FALSE(modifiers.IsInitialized());
    try {
        // Reading a flag too early throws instead of passing for false, and the message gives the
        // flag's name and the present count.
        modifiers.Item(GameModifierTypes::Skin);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "GameModifiers: no flag Skin (0 flags)");
    }
    modifiers.Initialize();
    EXPECT_TRUE(modifiers.IsInitialized());
    EXPECT_EQ(modifiers.values, std::vector<bool>(6, false));
    EXPECT_EQ(GameModifiers::CreateValues(3, true), std::vector<bool>(3, true));
}

TEST_F(LaunchTest, AirplaneChangeIsAnnouncedAndJetFighterOverridesTheChoice) {
    Use({.jetOn = true});
    Launch launch = LaunchIn(GameMode::Airfight);
    std::vector<AirplaneType> announced;
    // Connected before the first change, so that it counts both calls below. The second sets the
    // same airplane and must stay silent.
    launch.onAirplaneChange.Connect([&](AirplaneType type) { announced.push_back(type); });
    launch.SetAirplane(AirplaneType::BF109);
    launch.SetAirplane(AirplaneType::BF109);
    EXPECT_EQ(announced, std::vector<AirplaneType>{AirplaneType::BF109});
    EXPECT_EQ(launch.GetAvailableAirplane(false), AirplaneType::BF109);  // flags not refreshed yet
    // Passing true refreshes the flags first. The jet is switched on and Airfight allows it, so
    // JetFight is returned in place of the chosen BF109.
    EXPECT_EQ(launch.GetAvailableAirplane(true), AirplaneType::JetFight);
    launch.SetGameMode(GameMode::Free);
    // Free doesn't grant the JetFighter flag, so the player's choice comes back: the override
    // hides it but doesn't overwrite it.
    EXPECT_EQ(launch.GetAvailableAirplane(false), AirplaneType::BF109);
}

TEST_F(LaunchTest, WingSetUpIsTakenOnlyInTheConstructorOrByADeveloper) {
    Use({});
    auto wings = Settings::Game::Models::ConstructorModeInfo::New();
    wings.wingSetUpInfo.SetUp({1.0f, 2.0f}, 3.0f);
    Launch launch = LaunchIn(GameMode::Company);
    launch.SetWingsPairData(wings);
    // Outside the constructor the new wings are dropped without an error, and the default angle
    // remains.
    EXPECT_FLOAT_EQ(launch.GetWingsPairData().wingSetUpInfo.Euler(), 8.71f);
    launch.SetGameMode(GameMode::Constructor);
    launch.SetWingsPairData(wings);
    EXPECT_FLOAT_EQ(launch.GetWingsPairData().wingSetUpInfo.Euler(), 3.0f);

    // Replaces the progress record from above, so here the developer flag alone decides; the mode
    // is Free, not Constructor.
    Use({.developer = true});
    Launch other = LaunchIn(GameMode::Free);
    other.SetWingsPairData(wings);
    EXPECT_FLOAT_EQ(other.GetWingsPairData().wingSetUpInfo.DeltaPosition().y, 2.0f);
}

TEST_F(LaunchTest, LaunchRulesNeedALoadedProgressRecord) {
    Launch launch;
    // No Use call precedes this. Without a progress record the rules can't be applied, and the
    // setter throws rather than assume a new player.
    EXPECT_THROW(launch.SetGameMode(GameMode::Company), std::logic_error);
}

TEST_F(LaunchTest, DesignerFormOfALaunchRecord) {
    // Enumerations may be written by name, as in "Free", or by number, as with airplane 4, which
    // loads as JU88.
    const auto json = engine::Json::parse(R"({
        "gameMode": "Free", "storyMode": {"companyMode": "Base", "num": 3},
        "modifiers": {"values": [true, false, false, true, false, false]}, "airplane": 4,
        "wingsPairData": {"wingSetUpInfo": {"deltaPosition": [0.5, -0.25], "euler": 7}}})");
    const auto launch = engine::FromJson<Launch>(json);
    EXPECT_EQ(launch.GetGameMode(), GameMode::Free);
    // Loading fills the fields without applying the launch rules: SetGameMode(Free) would have
    // turned Base into Null, and there is no progress record for the rules to read.
    EXPECT_EQ(launch.GetStoryMode(), StoryMode(CompanyMode::Base, 3));
    EXPECT_EQ(launch.GetAirplane(), AirplaneType::JU88);
    EXPECT_TRUE(launch.Modifiers().Item(GameModifierTypes::AmmoInfinity));
    EXPECT_FLOAT_EQ(launch.GetWingsPairData().wingSetUpInfo.DeltaPosition().x, 0.5f);
    // The JSON has no rudder part. A missing part is no error and reads as angle 0 here.
    EXPECT_FLOAT_EQ(launch.GetWingsPairData().rudderSetUpInfo.Euler(), 0.0f);
    const auto back = engine::FromJson<Launch>(engine::ToJson(launch));
    EXPECT_FLOAT_EQ(back.GetWingsPairData().wingSetUpInfo.Euler(), 7.0f);
    EXPECT_EQ(back.Modifiers(), launch.Modifiers());

    // An unknown key is an error, so a misspelt field name can't be silently ignored.
    EXPECT_THROW(engine::FromJson<Launch>(engine::Json::parse(R"({"wingsPairData": {"wing": 1}})")), engine::LoadError);
}

// ------------------------------------------------------------------------------------------ holder

TEST_F(LaunchTest, HolderGivesTheLaunchRecordAndTakesTheShopToggles) {
    // Must come before the holder is made: without one, Settings() throws because there is no
    // record to refer to.
    EXPECT_THROW(GameLoadParams::Settings(), std::logic_error);
    Use({});
    auto* holder = Make("Launch")->AddComponent<GameLoadParams>();
    // Emptied on purpose, so that the six flags checked below must come from the holder's
    // Initialize.
    holder->settings.modifiers.values.clear();
    holder->Initialize();
    EXPECT_EQ(GameLoadParams::Settings().Modifiers().values, std::vector<bool>(6, false));

    auto& player = Settings::CurrentRecords::Progress()->playerInfo;
    // The switches are set on the saved player, not on the launch. The flags must follow without a
    // further call on the holder.
    player.nuclearBombInfo.SetIsActive(true);
    player.jetFighterInfo.SetIsActive(true);
    EXPECT_TRUE(GameLoadParams::Settings().Modifiers().Item(GameModifierTypes::NuclearBombs));
    EXPECT_TRUE(GameLoadParams::Settings().Modifiers().Item(GameModifierTypes::JetFighter));

    // The second holder of a later scene removes itself; the first keeps the launch.
    Make("Launch2")->AddComponent<GameLoadParams>();
    // Comparing addresses shows that it is the very same record, not an equal one from the second
    // holder.
    EXPECT_EQ(&GameLoadParams::Settings(), &holder->settings);
}

TEST_F(LaunchTest, HolderSetUpReplacesTheRecordAndRefreshesItsFlags) {
    Use({.nuclearOn = true});
    auto* holder = Make("Launch")->AddComponent<GameLoadParams>();
    Launch next = LaunchIn(GameMode::Company, StoryMode(CompanyMode::Base, 1));
    // The incoming record brings no flags, so those found after SetUp must come from its refresh.
    next.modifiers.values.clear();
    int announced = 0;
    // Connected before SetUp, to show that replacing the record's contents keeps the listeners it
    // already has.
    holder->settings.onAirplaneChange.Connect([&](AirplaneType) { ++announced; });
    holder->SetUp(next);
    EXPECT_EQ(GameLoadParams::Settings().GetStoryMode(), StoryMode(CompanyMode::Base, 1));
    // AmmoInfinity is switched on by the refresh, and NuclearBombs by the player's switch.
    // JetFighter stays off with its switch.
    EXPECT_EQ(GameLoadParams::Settings().Modifiers().values, (std::vector<bool>{0, 0, 0, 1, 1, 0}));
    GameLoadParams::Settings().SetAirplane(AirplaneType::B29);
    // The single count comes from the B29 call, so SetUp itself announced nothing.
    EXPECT_EQ(announced, 1);  // whoever listens to the holder's record keeps listening

    GameLoadParams::Settings().SetGameMode(GameMode::Constructor);
    GameModifiers refreshed(std::vector<bool>(6, true));
    // This set of flags isn't part of the holder; without arguments, Refresh looks up the modes
    // there. Constructor grants nothing, so all six flags turn false.
    refreshed.Refresh();  // the holder's mode and company mode
    EXPECT_EQ(refreshed.values, std::vector<bool>(6, false));
}

}  // namespace
