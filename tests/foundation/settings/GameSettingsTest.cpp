/*
 * Checks how a GameSettings record is drawn, written as JSON, read back, copied and upgraded from
 * older texts, and how AudioSettings loads its volumes. The load tests store a text and pass Load
 * a version and a not-found flag, and these two choose the route. Version 114 with the flag off
 * reads the text as it stands, so absent members come out empty. Version 112, 113 or a set flag
 * merges the text over a new record's defaults and runs upgrade steps. A text that fails on either
 * route is copied to a second key and replaced by defaults.
 */
#include "foundation/settings/GameSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/platform/Random.h"
#include "foundation/settings/AudioSettings.h"
#include "foundation/settings/DataManager.h"
#include "tests/foundation/settings/RecordsFixture.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace records_test;
using Settings::AudioSettings;
using Settings::DataManager;
using Json = nlohmann::ordered_json;

// Load builds the key of the kept copy from this one by adding ".unreadable" and also names it in
// its type errors. The tests below spell both out in full, so a change here has to be made there
// too.
constexpr const char* kKey = "GameSettings";

// A file that cannot be opened yields no characters, and Json::parse then throws on the empty
// text, so a missing golden file still fails the test.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goes straight to the JSON reader and past GameSettings::Load, so there is no choice by version,
// no upgrade and no fallback to defaults between the text and the record.
GameSettings Read(const std::string& text) {
    GameSettings record;
    Settings::Json::FromText(text, record);
    return record;
}

class GameSettingsTest : public RecordsTest {
protected:
    GameSettings LoadStored(const std::string& text, int version, bool versionNotFound) {
        // Lives until Load has returned. The unreadable-text test holds a capture of its own
        // around this call and searches it afterwards, so an outer capture must also receive what
        // is logged while this one is alive.
        testing_support::LogCapture quiet;
        engine::PlayerPrefs::SetString(kKey, text);
        // Comes after the text is stored and right before Load, so that what a test counts
        // afterwards was caused by the load alone.
        ClearCounts();
        return GameSettings::Load(version, kKey, versionNotFound);
    }
};

TEST_F(GameSettingsTest, NewRecordMatchesTheGoldenText) {
    // the golden text shows the draws tutorial A, ReactiveForce second and the enemy-planes test on
    std::uint64_t seed = 0;
    // New() makes three random draws, and the golden file fits just one combination of their
    // results. Searching for a seed keeps the test independent of the generator's number sequence
    // and of the order of the draws. If no seed fits, the loop ends with seed at 500 and the
    // assertion below stops the test.
    for (; seed < 500; ++seed) {
        engine::Random::InitState(seed);
        const auto record = GameSettings::New();
        if (record.gameModeInfos.companyModeInfo.TutorialType() == ::Game::Params::CompanyTutorialType::TutorialA &&
            record.boostersInfo.ActiveTypes()[1] == BoosterTypes::ReactiveForce &&
            record.splitTestInfo.UseEnemyPlanesSplit())
            break;
    }
    ASSERT_LT(seed, 500u);
    // The search has already used up random numbers, so the same seed must be set again for New()
    // to repeat the draws that matched.
    engine::Random::InitState(seed);
    const std::string text = DataManager::ConvertToJson(GameSettings::New());

    const Json golden = Json::parse(ReadFile(WINGLINE_SOURCE_DIR "/tests/foundation/settings/golden/progress_new.json"));
    const Json written = Json::parse(text);
    // ordered documents compare member order too; report the first differing member for a readable failure
    if (written != golden) {
        const auto patch = Json::diff(golden, written);
        FAIL() << "first difference: " << patch.front().dump();
    }
    EXPECT_EQ(text.front(), '{');
    // This covers string values as well as layout: a new record whose stored strings contain a
    // space would fail here too.
    EXPECT_EQ(text.find(' '), std::string::npos) << "stored texts are compact";
}

TEST_F(GameSettingsTest, ReadingBackGivesAnEqualRecord) {
    auto& record = UseNewProgress();
    record.playerInfo.SetMoney(1234);
    record.playerInfo.SetIsAimActive(true);
    record.firstRunInfo.SetIsFirstMenuLoad(false);
    record.firstRunInfo.BonusActionInfos()[1].Invoke(200);
    // Device goes in before Soldier, and the check on the first entry below depends on that order.
    record.statistics.UpdateKillStats(EnemyTags::Device, 3, true);
    record.statistics.UpdateKillStats(EnemyTags::Soldier, 5, true);
    record.statistics.SetTotalDistance(12.375f);
    record.gameModeInfos.companyModeInfo.SetCheckpointNumber(7);
    record.gameModeInfos.companyModeInfo.SetLevelRecord(2, 0.625f);
    record.gameModeInfos.constructorModeInfo.SetWingData(0, {0.25f, -1.5f}, 12.5f);
    record.gameModeInfos.freeModeInfo.SetRecord(3.14159f);
    record.gameModeInfos.freeModeInfo.SetAcceptedDayTime(
        Models::FreeModeInfo::DateTime{std::chrono::sys_days{std::chrono::year{2024} / 3 / 5}} + std::chrono::hours{7});
    record.achievementsInfo.GetCollection()[1]->SetUnlocked(true);
    record.boostersInfo.GetBoosterModel(BoosterTypes::TimeFreeze)->SetCount(9);
    record.airplaneInfos[2].componentsInfo.SetItem(AirplaneTagName::Armor3, Settings::Game::Models::Airplane::Components::PurchasedStatus::Enabled, 1);

    const std::string text = DataManager::ConvertToJson(record);
    const GameSettings back = Read(text);
    // Comparing texts covers all that is written, but a member left out of the writing would go
    // unnoticed. The direct checks that follow catch this for the values they read.
    EXPECT_EQ(DataManager::ConvertToJson(back), text);
    EXPECT_EQ(back.playerInfo.Money(), 1234);
    EXPECT_EQ(back.statistics.KillEnemyCount().begin()->first, EnemyTags::Device) << "entry order survives";
    // The parts are year, month, day, hour, minute and second without leading zeros: 5 March 2024
    // plus 7 hours gives 2024.3.5.7.0.0.
    EXPECT_EQ(back.gameModeInfos.freeModeInfo.AcceptedDay(), "2024.3.5.7.0.0");
    EXPECT_EQ(back.gameModeInfos.constructorModeInfo.GetWingData(0).DeltaPosition().y, -1.5f);
    EXPECT_EQ(back.achievementsInfo.GetCollection()[1]->Group(), Models::AchievementGroups::Floor);
}

TEST_F(GameSettingsTest, NewRecordHasItsCountsAndIndependentDraws) {
    const auto record = GameSettings::New();
    ASSERT_EQ(record.airplaneInfos.size(), 7u);
    // The position in the list equals the numeric type, so airplaneInfos[2] is the airplane of
    // type 2.
    for (int type = 0; type < 7; ++type) EXPECT_EQ(static_cast<int>(record.airplaneInfos[type].Type()), type);
    std::vector<int> bonus;
    for (const auto& info : record.firstRunInfo.BonusActionInfos()) bonus.push_back(static_cast<int>(info.Type()));
    EXPECT_EQ(bonus, (std::vector<int>{65, 105, 140, 190}));
    EXPECT_EQ(record.firstRunInfo.firebaseEventsInfo.CompletedEventMap().size(), 11u);
    EXPECT_EQ(record.firstRunInfo.firebaseEventsInfo.CheckPointStarted().StartedCheckPointIndexMap().size(), 27u);
    for (const auto& [key, done] : record.firstRunInfo.firebaseEventsInfo.CompletedEventMap()) EXPECT_FALSE(done) << key;

    // Two tutorials, two possible second boosters and two split values make 2 x 2 x 2 = 8
    // combinations. If the draws are even and independent, the chance that 400 records miss a
    // given one is (7/8)^400, about 1 in 10^23. Draws that depended on each other would leave
    // fewer than 8.
    std::set<std::tuple<int, int, bool>> seen;
    for (int i = 0; i < 400; ++i) {
        const auto draw = GameSettings::New();
        const auto& company = draw.gameModeInfos.companyModeInfo;
        const bool variantA = company.TutorialType() == ::Game::Params::CompanyTutorialType::TutorialA;
        // The starting checkpoint goes with the drawn tutorial, so the two must be set together.
        EXPECT_EQ(company.TutorialCheckpointNumber(), variantA ? -1 : -4);
        const auto active = draw.boostersInfo.ActiveTypes();
        ASSERT_EQ(active.size(), 2u);
        EXPECT_EQ(active[0], BoosterTypes::Rockets);
        EXPECT_NE(active[1], BoosterTypes::Rockets);
        seen.insert({variantA, static_cast<int>(active[1]), draw.splitTestInfo.UseEnemyPlanesSplit()});
    }
    EXPECT_EQ(seen.size(), 8u) << "every combination of the three draws occurs";
}

TEST_F(GameSettingsTest, NothingStoredGivesDefaultsWithoutUpgrade) {
    // The flag that makes a stored text run the upgrade steps is set here, but with no text there
    // is nothing to upgrade. UseBoostersSplit staying true shows it, since the step of 113 turns
    // it off.
    const auto record = GameSettings::Load(114, kKey, true);
    EXPECT_TRUE(record.firstRunInfo.IsFirstMapLoad());
    EXPECT_TRUE(record.splitTestInfo.UseBoostersSplit());
    EXPECT_EQ(progressSaves, 0);
}

TEST_F(GameSettingsTest, CurrentVersionReadsTheTextAsItIs) {
    // The text mixes what a direct read must accept: a null optional, a member the record does not
    // know, objects without "$type", and null in place of a whole record.
    const auto record = LoadStored(R"({"$type":"Settings.Game.GameSettings",
        "playerInfo":{"$type":"Settings.Game.Models.PlayerInfo","_isDeveloper":true,"_bonusTime":null,"unknown":[1,{"x":2}]},
        "boostersInfo":{"rockets":5,"_activeBoosters":[0,2]},
        "gameModeInfos":null})",
                                   114, false);
    EXPECT_TRUE(record.playerInfo.IsDeveloper());
    EXPECT_EQ(record.playerInfo.Money(), 0);
    EXPECT_EQ(record.playerInfo.BonusTime(), std::nullopt);
    EXPECT_EQ(record.boostersInfo.FlightsToActivate(), 0) << "not the new record's 7";
    EXPECT_FALSE(record.firstRunInfo.IsFirstMapLoad()) << "an absent record reads as an empty one";
    EXPECT_FALSE(record.gameModeInfos.antiAircraftModeInfo.IsAvailable());
    EXPECT_EQ(record.gameModeInfos.companyModeInfo.LevelRecords().size(), 0u);
    EXPECT_EQ(record.gameModeInfos.companyModeInfo.GetLevelRecord(3), 0.0f);
    EXPECT_FALSE(record.gameModeInfos.companyModeInfo.AnyRecord(3));
    EXPECT_EQ(record.boostersInfo.ActiveTypes().back(), BoosterTypes::TimeFreeze) << "no upgrade step ran";
    // The list is missing from the text, yet it does not come out empty as other absent members
    // do.
    EXPECT_EQ(record.airplaneInfos.size(), 7u) << "the records of the airplanes are restored";
    EXPECT_EQ(progressSaves, 0);
}

// The values differ from a new record's, so a test can tell which side won. Rockets are 5 where a
// new record has 2, and the checkpoint is -2 where New() gives -1 or -4. There is no "_modelsMap",
// so booster counts can only come from the legacy members.
const char* kOldText = R"({"playerInfo":{"_money":250},
    "boostersInfo":{"rockets":5,"rocketsTutorial":true,"reactiveForce":3,"reactiveForceTutorial":false,"_activeBoosters":[0,2]},
    "gameModeInfos":{"companyModeInfo":{"_tutorialVariantNumber":1,"_tutorialCheckpointNumber":-2}},
    "firstRunInfo":{"firebaseEventsInfo":{"_completedEventMap":{"run":true}}},
    "achievementsInfo":{"_achievements":[{"unlocked":true}]}})";

TEST_F(GameSettingsTest, WithoutAVersionRecordBothUpgradeStepsRun) {
    // The set flag outweighs the version: 114 alone would read the text directly and run no step.
    const auto record = LoadStored(kOldText, 114, true);
    const auto& boosters = record.boostersInfo;
    // The stored list was [0,2], Rockets and TimeFreeze, so the upgrade replaces the active
    // boosters and does not keep the player's choice.
    EXPECT_EQ(std::vector<BoosterTypes>(boosters.ActiveTypes().begin(), boosters.ActiveTypes().end()),
              (std::vector<BoosterTypes>{BoosterTypes::Rockets, BoosterTypes::ReactiveForce}));
    EXPECT_EQ(boosters.Models().Find(BoosterTypes::Rockets)->get()->Count(), 5);
    EXPECT_TRUE(boosters.Models().Find(BoosterTypes::Rockets)->get()->TutorialShown());
    EXPECT_EQ(boosters.Models().Find(BoosterTypes::ReactiveForce)->get()->Count(), 3);
    EXPECT_EQ(boosters.Models().Find(BoosterTypes::TimeFreeze)->get()->Count(), 1) << "merged from the defaults";
    EXPECT_FALSE(record.splitTestInfo.UseBoostersSplit());
    EXPECT_FALSE(record.splitTestInfo.UseTutorialSplitTest());
    EXPECT_EQ(record.gameModeInfos.companyModeInfo.TutorialType(), ::Game::Params::CompanyTutorialType::TutorialA);
    EXPECT_EQ(record.gameModeInfos.companyModeInfo.TutorialCheckpointNumber(), -2);
    EXPECT_EQ(record.playerInfo.Money(), 250);
    EXPECT_EQ(boosters.FlightsToActivate(), 7) << "merged from the defaults";
    EXPECT_GT(progressSaves, 0) << "the upgrade step of 113 queues a save";

    // the legacy members are cleared in the record that will be written
    const Json written = Json::parse(DataManager::ConvertToJson(record));
    // The 5 rockets were moved into the booster model checked above, not copied, so the written
    // text holds them in one place.
    EXPECT_EQ(written["boostersInfo"]["rockets"], 0);
    EXPECT_EQ(written["boostersInfo"]["rocketsTutorial"], false);
    EXPECT_EQ(written["boostersInfo"]["reactiveForce"], 0);
}

TEST_F(GameSettingsTest, VersionOneThirteenRunsOnlyTheLastStep) {
    // Comparing with the previous test separates the steps. The step of 113 moves the booster
    // counts, resets the active pair and turns the boosters split off, none of which happens here.
    // The last step turns the tutorial split off, which happens in both.
    const auto record = LoadStored(kOldText, 113, false);
    EXPECT_EQ(record.boostersInfo.ActiveTypes().back(), BoosterTypes::TimeFreeze);
    EXPECT_TRUE(record.splitTestInfo.UseBoostersSplit());
    EXPECT_FALSE(record.splitTestInfo.UseTutorialSplitTest());
    EXPECT_EQ(record.gameModeInfos.companyModeInfo.TutorialType(), ::Game::Params::CompanyTutorialType::TutorialA);
    EXPECT_EQ(Json::parse(DataManager::ConvertToJson(record))["boostersInfo"]["rockets"], 5);
    EXPECT_EQ(progressSaves, 0) << "reading a version 113 text queues no save";
}

TEST_F(GameSettingsTest, MergeKeepsDefaultsAroundTheStoredValues) {
    const auto shorter = LoadStored(kOldText, 113, false);
    auto entries = shorter.achievementsInfo.GetCollection();
    // Lists merge by position: the single stored entry changes entry 0, and entry 1 comes whole
    // from the defaults.
    ASSERT_EQ(entries.size(), 2u) << "a shorter list keeps the default's remaining entries";
    EXPECT_TRUE(entries[0]->Unlocked());
    EXPECT_EQ(entries[1]->Type(), Models::AchievementTypes::HellBent);
    const auto& events = shorter.firstRunInfo.firebaseEventsInfo;
    // One stored key and 11 default keys still make 11, because "run" is already among the
    // defaults and only its value changes.
    EXPECT_EQ(events.CompletedEventMap().size(), 11u) << "a dictionary gains the keys it lacked";
    EXPECT_TRUE(events.IsEventCompleted("run"));
    EXPECT_FALSE(events.IsEventCompleted("freeMode"));

    // The two empty objects take everything from the defaults at positions 0 and 1. Position 2 has
    // no default to lean on, so the entry must bring its own "$type" and values.
    const auto longer = LoadStored(R"({"achievementsInfo":{"_achievements":[{},{},
        {"$type":"Settings.Game.Models.FloorAchievement","achievementType":4,"achievementLevel":2,"bound":200}]},
        "playerInfo":{"_money":null,"nuclearBombInfo":null}})",
                                   112, false);
    entries = longer.achievementsInfo.GetCollection();
    ASSERT_EQ(entries.size(), 3u) << "a longer list keeps its extra entries";
    // The cast is not checked at run time. It is valid because "$type" in the text made this entry
    // a FloorAchievement.
    EXPECT_EQ(static_cast<const Models::FloorAchievement&>(*entries[2]).Bound(), 200);
    // The merge treats null as absent. Read directly at version 114, the same null is a type
    // error, as the table in the next test shows.
    EXPECT_EQ(longer.playerInfo.Money(), 0);
    EXPECT_TRUE(longer.playerInfo.nuclearBombInfo.IsAvailable()) << "a null member keeps the default";
}

TEST_F(GameSettingsTest, UnreadableTextsAreKeptAndReplacedByDefaults) {
    // The version and flag send the text down the direct or the merging route, and logged is a
    // part of the expected error message. The rows run from broken JSON and a wrong root to wrong
    // types, a foreign or disallowed "$type", an unknown enum key and a number too large for its
    // member.
    const struct {
        const char* text;
        int version;
        bool notFound;
        const char* logged;
    } cases[] = {
        {R"({"playerInfo":{"_money":12)", 114, false, "Row load exception"},
        {R"({"playerInfo":{"_money":12)", 113, false, "Row load exception"},
        {"[1,2,3]", 114, false, "Row load exception"},
        {R"({"playerInfo":{"_money":"lots"}})", 114, false, "With [GameSettings] type error: playerInfo._money"},
        {R"({"playerInfo":{"_money":null}})", 114, false, "With [GameSettings] type error: playerInfo._money"},
        {R"({"playerInfo":{"_money":"lots"}})", 112, true, "With [GameSettings] type error: playerInfo._money"},
        {R"({"$type":"Settings.AudioSettings"})", 114, false, "is not Settings.Game.GameSettings"},
        {R"({"achievementsInfo":{"_achievements":[{"$type":"Settings.Game.Models.BaseAchievement"}]}})", 114, false,
         "is not allowed for Settings.Game.Models.BaseAchievement"},
        {R"({"boostersInfo":{"_modelsMap":{"Nukes":null}}})", 114, false, "unknown Game.Boosters.Utils.BoosterTypes key"},
        {R"({"boostersInfo":{"flightsToActivate":300}})", 114, false, "out of range"},
    };
    for (const auto& c : cases) {
        testing_support::LogCapture log;
        const auto record = LoadStored(c.text, c.version, c.notFound);
        EXPECT_TRUE(record.firstRunInfo.IsFirstMapLoad()) << c.text;
        // 7 is the new record's value, while a direct read of a text without this member gives 0.
        // It therefore proves that the whole record was replaced and not left half read.
        EXPECT_EQ(record.boostersInfo.FlightsToActivate(), 7) << c.text;
        EXPECT_EQ(engine::PlayerPrefs::GetString("GameSettings.unreadable"), c.text);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged)) << c.text;
        // Without this, a later row that kept no copy could still find the one from an earlier row
        // with the same text.
        engine::PlayerPrefs::DeleteKey("GameSettings.unreadable");
    }
}

TEST_F(GameSettingsTest, TheLaterOfTheTwoHardModeFlagsWins) {
    // Both member names set one flag, and the reader applies them in text order: false then true
    // gives true, and the reverse below gives false. Parsing must therefore keep the order of
    // members.
    EXPECT_TRUE(LoadStored(R"({"gameModeInfos":{"hardModeCompanyInfo":{"IsAvailable":false,"_isAvailable":true}}})", 114, false)
                    .gameModeInfos.hardModeCompanyInfo.IsAvailable());
    EXPECT_FALSE(LoadStored(R"({"gameModeInfos":{"hardModeCompanyInfo":{"_isAvailable":true,"IsAvailable":false}}})", 114, false)
                     .gameModeInfos.hardModeCompanyInfo.IsAvailable());
}

TEST_F(GameSettingsTest, CopiesShareNothing) {
    auto original = GameSettings::New();
    // Achievements and booster models are reached through pointers, so copying has to duplicate
    // the objects behind them. Sharing them would let the changes below show up in the original.
    auto copy = original;
    copy.achievementsInfo.GetCollection()[0]->SetUnlocked(true);
    copy.boostersInfo.GetBoosterModel(BoosterTypes::Rockets)->SetCount(40);
    EXPECT_FALSE(original.achievementsInfo.GetCollection()[0]->Unlocked());
    EXPECT_EQ(original.boostersInfo.GetBoosterModel(BoosterTypes::Rockets)->Count(), 2);

    int raised = 0;
    original.playerInfo.onAimSetActivate.Connect([&](bool) { ++raised; });
    auto second = original;
    second.playerInfo.SetIsAimActive(true);
    EXPECT_EQ(raised, 0) << "a copy does not call the original's handlers";
}

TEST(AudioSettingsLoad, VolumesNeedBothMembersOnlyInTheDirectReading) {
    // There is no fixture here, so the test resets the static state and installs its own
    // preferences store before anything is loaded.
    engine::StaticState::ResetAll();
    engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
    testing_support::LogCapture log;
    EXPECT_EQ(AudioSettings::Load(114, "AudioSettings", true), AudioSettings::New());

    engine::PlayerPrefs::SetString("AudioSettings", R"({"$type":"Settings.AudioSettings","musicVolume":0.25})");
    // Version 113 merges, so the missing soundVolume comes from the defaults as 1 and the stored
    // 0.25 is kept for the music.
    const auto merged = AudioSettings::Load(113, "AudioSettings", false);
    EXPECT_EQ(merged.soundVolume, 1.0f);
    EXPECT_EQ(merged.musicVolume, 0.25f);

    // The same text now takes the direct route, where a missing volume is an error. The whole
    // record falls back to defaults, so the stored musicVolume is dropped as well.
    const auto direct = AudioSettings::Load(114, "AudioSettings", false);
    EXPECT_EQ(direct, AudioSettings::New()) << "a volume text without soundVolume is unreadable";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "required member \"soundVolume\" is missing"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("AudioSettings.unreadable"), R"({"$type":"Settings.AudioSettings","musicVolume":0.25})");

    // With both volumes present the direct read succeeds, even without "$type" and with a whole
    // number for a float.
    engine::PlayerPrefs::SetString("AudioSettings", R"({"soundVolume":0.5,"musicVolume":0})");
    EXPECT_EQ(AudioSettings::Load(114, "AudioSettings", false).soundVolume, 0.5f);
}

}  // namespace
