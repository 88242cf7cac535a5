/*
 * Checks the copy of a player's records that is kept in the cloud: how two copies are ranked, how
 * a received text becomes records, and what is refused. CompareTo goes through the progress values
 * in a fixed order and stops at the first that differs. BuildFromRemoteText reads the version
 * first, then reads a current copy directly or merges an older one into new records and upgrades
 * it. A successful read replaces the shared LastLoaded, and a failed one must leave it alone.
 */
#include "foundation/settings/CloudSettings.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Clock.h"
#include "foundation/settings/DataManager.h"
#include "tests/foundation/settings/RecordsFixture.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace records_test;
using Settings::AudioSettings;
using Settings::CloudSettings;
using Settings::JsonExtendedException;
using Json = nlohmann::ordered_json;

class CloudSettingsTest : public RecordsTest {
protected:
    /// Two copies of one new record (so that their random draws agree).
    std::pair<CloudSettings, CloudSettings> Twins() {
        // Each result gets its own GameSettings object made from this one, so changing one twin
        // leaves the other as it was.
        const auto record = GameSettings::New();
        return {CloudSettings(std::make_shared<GameSettings>(record), std::make_shared<AudioSettings>(AudioSettings::New())),
                CloudSettings(std::make_shared<GameSettings>(record), std::make_shared<AudioSettings>(AudioSettings::New()))};
    }
};

// Entries are added in the order given, which matters because the comparison walks the kill counts
// by position. A count of 0 still creates an entry, and some cases below depend on that.
void Kills(GameSettings& record, std::initializer_list<std::pair<EnemyTags, int>> kills) {
    for (const auto& [tag, count] : kills) record.statistics.UpdateKillStats(tag, count, false);
}

// Most cases give each side an advantage in a different value, so the expected sign tells which of
// the two is looked at first.
TEST_F(CloudSettingsTest, ProgressDecidesTheOrder) {
    using Change = std::function<void(GameSettings& a, GameSettings& b)>;
    const struct {
        const char* name;
        Change change;
        // Seen from a: 1 means that a is ahead, -1 that b is, and 0 that neither is.
        int expected;
        // False where the kill maps differ in length. The walk covers the entries of the copy that
        // is asked, so the longer one sees 2 against a missing 0 and answers 1, while the shorter
        // one stops early and answers 0.
        bool antisymmetric;
    } cases[] = {
        {"level copies", [](GameSettings&, GameSettings&) {}, 0, true},
        {"one more flight beats more company progress",
         [](auto& a, auto& b) { a.statistics.SetFlightsCount(1); b.gameModeInfos.companyModeInfo.SetCheckpointNumber(10); }, 1, true},
        {"deaths before distance", [](auto& a, auto& b) { a.statistics.SetDeathsCount(1); b.statistics.SetTotalDistance(5); }, 1, true},
        {"distance by value", [](auto& a, auto& b) { a.statistics.SetTotalDistance(0.5f); b.statistics.SetTotalDistance(0.25f); }, 1, true},
        {"landings before bombs", [](auto& a, auto& b) { a.statistics.SetBombsDropped(9); b.statistics.SetSuccessfulBoarding(1); }, -1, true},
        {"kill counts by position, not by key",
         [](auto& a, auto& b) { Kills(a, {{EnemyTags::Soldier, 5}, {EnemyTags::Device, 3}}); Kills(b, {{EnemyTags::Device, 3}, {EnemyTags::Soldier, 5}}); },
         1, true},
        {"kills before the company", [](auto& a, auto& b) { Kills(a, {{EnemyTags::Soldier, 1}}); Kills(b, {{EnemyTags::Soldier, 0}}); b.gameModeInfos.companyModeInfo.SetCheckpointNumber(9); }, 1, true},
        {"a position the other lacks counts as 0",
         [](auto& a, auto& b) { Kills(a, {{EnemyTags::Soldier, 0}, {EnemyTags::Device, 2}}); Kills(b, {{EnemyTags::Soldier, 0}}); }, 1, false},
        {"a shorter map stops at its last entry",
         [](auto& a, auto& b) { Kills(a, {{EnemyTags::Soldier, 0}}); Kills(b, {{EnemyTags::Soldier, 0}, {EnemyTags::Device, 2}}); }, 0, false},
        {"company checkpoint", [](auto& a, auto&) { a.gameModeInfos.companyModeInfo.SetCheckpointNumber(5); }, 1, true},
        {"tutorial checkpoint", [](auto&, auto& b) { b.gameModeInfos.companyModeInfo.SetTutorialCheckpointNumber(1); }, -1, true},
        {"free-flight record before air defence",
         [](auto& a, auto& b) { a.gameModeInfos.freeModeInfo.SetRecord(1.5f); b.gameModeInfos.antiAircraftModeInfo.SetRecord(100); }, 1, true},
        {"air defence before air fight",
         [](auto& a, auto& b) { a.gameModeInfos.antiAircraftModeInfo.SetRecord(1); b.gameModeInfos.airFightModeInfo.SetRecord(9); }, 1, true},
        {"air fight", [](auto&, auto& b) { b.gameModeInfos.airFightModeInfo.SetRecord(2); }, -1, true},
        {"missions completed", [](auto& a, auto&) { a.gameModeInfos.freeModeInfo.SetMissionIndex(0); }, 1, true},
        {"pilot school landings give 1, not their difference",
         [](auto& a, auto& b) { a.gameModeInfos.pilotSchoolModeInfo.SetSuccessfulLandings(7); b.gameModeInfos.pilotSchoolModeInfo.SetSuccessfulLandings(2); }, 1, true},
    };
    for (const auto& c : cases) {
        auto [a, b] = Twins();
        c.change(*a.Progress(), *b.Progress());
        // The result is a sign and not a difference: 7 landings against 2 give 1. Distances of 0.5
        // and 0.25 also give 1, although their difference would become 0 as a whole number.
        EXPECT_EQ(a.CompareTo(&b), c.expected) << c.name;
        if (c.antisymmetric) {
            EXPECT_EQ(b.CompareTo(&a), -c.expected) << c.name;
        }
    }
    // Any copy is ahead of no copy, even a new one without progress.
    EXPECT_EQ(CloudSettings::New().CompareTo(nullptr), 1);
}

TEST_F(CloudSettingsTest, TheSaveTimeDoesNotCount) {
    using namespace std::chrono;
    engine::Clock::TimePoint now = sys_days{year{2024} / 1 / 1};
    // The clock reads now by reference, so moving the variable moves the time for everything
    // created afterwards.
    engine::Clock::SetSource([&] { return now; });
    auto [a, b] = Twins();
    now += hours{30};
    // Same progress and same volume as a, created 30 hours later, so the save time is all that
    // differs.
    const CloudSettings later(std::make_shared<GameSettings>(*a.Progress()), a.Volume());
    // Still the first of January although the clock has moved on, so the time is taken once, when
    // the copy is created.
    EXPECT_EQ(a.DateSave(), 5250082658427387904);
    EXPECT_EQ(a.DateSaveTime(), engine::Clock::TimePoint(sys_days{year{2024} / 1 / 1}));
    EXPECT_NE(later.DateSave(), a.DateSave());
    EXPECT_EQ(later.CompareTo(&a), 0);
    EXPECT_EQ(later.Version().Id, 114);
}

TEST_F(CloudSettingsTest, ACurrentCopyReadsDirectly) {
    auto [local, twin] = Twins();
    local.Progress()->statistics.SetFlightsCount(12);
    // The text carries the current version, so no merge or upgrade takes part, and writing the
    // result out again has to give the identical text.
    const auto copy = CloudSettings::BuildFromRemoteText(local.ToText());
    EXPECT_EQ(copy->ToText(), local.ToText());
    // Compares pointers: LastLoaded is the very object that was returned.
    EXPECT_EQ(CloudSettings::LastLoaded(), copy);
    EXPECT_EQ(copy->CompareTo(&local), 0);

    // a member that the text lacks reads as an empty record, never as a missing one
    const auto bare = CloudSettings::BuildFromRemoteText(R"({"VersionSettings":{"Id":114},"DateSave":7})");
    EXPECT_EQ(bare->Progress()->statistics.FlightsCount(), 0);
    EXPECT_EQ(bare->Progress()->airplaneInfos.size(), 7u);
    // The missing statistics read as 0 flights against 12, so the bare copy ranks behind the local
    // one.
    EXPECT_EQ(bare->CompareTo(&local), -1);
    EXPECT_EQ(bare->DateSave(), 7);
}

// An older copy is laid over new records, so what it lacks keeps its default, such as a sound
// volume of 1, while what it has wins, such as a music volume of 0.5. The upgrade steps that
// follow depend on the version the text came with, and the result is marked as 114.
TEST_F(CloudSettingsTest, AnOlderCopyIsMergedAndUpgraded) {
    const auto copy = CloudSettings::BuildFromRemoteText(R"({
        "VersionSettings":{"Id":113},
        "GameSettings":{"statistics":{"_flightsCount":3},
                        "gameModeInfos":{"companyModeInfo":{"_tutorialVariantNumber":1}},
                        "boostersInfo":{"rockets":4}},
        "AudioSettings":{"musicVolume":0.5}})");
    EXPECT_EQ(copy->Version().Id, 114);
    EXPECT_EQ(copy->Progress()->statistics.FlightsCount(), 3);
    EXPECT_EQ(copy->Progress()->gameModeInfos.companyModeInfo.TutorialType(), ::Game::Params::CompanyTutorialType::TutorialA);
    EXPECT_FALSE(copy->Progress()->splitTestInfo.UseTutorialSplitTest());
    EXPECT_TRUE(copy->Progress()->splitTestInfo.UseBoostersSplit()) << "the step of 113 does not apply";
    EXPECT_EQ(copy->Volume()->soundVolume, 1.0f);
    EXPECT_EQ(copy->Volume()->musicVolume, 0.5f);
    EXPECT_EQ(CloudSettings::LastLoaded(), copy);
    EXPECT_EQ(progressSaves, 0);

    // Version 100 lies before the step of 113, so that step runs here and turns the old plain
    // number of rockets into the count of the Rockets booster.
    const auto ancient = CloudSettings::BuildFromRemote(Json::parse(R"({"VersionSettings":{"Id":100},"GameSettings":{"boostersInfo":{"rockets":4}}})"));
    EXPECT_EQ(ancient->Progress()->boostersInfo.Models().Find(BoosterTypes::Rockets)->get()->Count(), 4);
    EXPECT_GT(progressSaves, 0) << "the step of 113 queues a save as for local data";
}

TEST_F(CloudSettingsTest, TheLastCopyReadIsARecordOfItsOwn) {
    auto& local = UseNewProgress();
    Settings::CurrentRecords::SetVolume(std::make_shared<AudioSettings>(AudioSettings::New()));
    const auto upload = CloudSettings::BuildFromLocal();
    EXPECT_EQ(upload.Progress().get(), &local) << "a copy for upload refers to the live records";
    const auto read = CloudSettings::BuildFromRemoteText(upload.ToText());
    // Made after the upload copy was built, but visible through it because it shares the live
    // record. The copy that was read stays at 0, which makes the comparison 1 to 0.
    local.statistics.SetFlightsCount(1);
    EXPECT_EQ(read->Progress()->statistics.FlightsCount(), 0);
    EXPECT_EQ(upload.CompareTo(CloudSettings::LastLoaded()), 1) << "a flight counted afterwards puts the local copy ahead";
}

TEST_F(CloudSettingsTest, OutsideInputIsRefused) {
    const std::string valid = CloudSettings::New().ToText();
    // Gives LastLoaded a value first, so the checks in the loop notice both a replacement and a
    // reset to null.
    CloudSettings::BuildFromRemoteText(valid);
    const auto before = CloudSettings::LastLoaded();

    // Drops the closing brace, adds a long member and closes the object again. The text remains
    // well-formed JSON, so its size is the only reason to refuse it.
    const std::string tooLarge = valid.substr(0, valid.size() - 1) + ",\"pad\":\"" +
                                 std::string(CloudSettings::MAX_TEXT_BYTES, 'x') + "\"}";
    // The tag sits in a member that the records do not know, and is refused all the same.
    const std::string foreignTag = R"({"VersionSettings":{"Id":114},"GameSettings":{"x":{"$type":"System.Diagnostics.Process"}}})";
    // The hundred nested arrays are balanced, so here the depth alone is at fault.
    const std::string deep = R"({"VersionSettings":{"Id":113},"x":)" + std::string(100, '[') + std::string(100, ']') + "}";
    const std::string wrongShape = R"({"VersionSettings":{"Id":114},"GameSettings":{"statistics":{"_flightsCount":"many"}}})";
    // The same kind of mistake as above but with an old version, so it has to be caught on the
    // merging path as well.
    const std::string wrongShapeOld = R"({"VersionSettings":{"Id":110},"GameSettings":{"airplaneInfos":{"a":1}}})";
    for (const auto& text : {tooLarge, foreignTag, deep, wrongShape, wrongShapeOld, std::string("not json")}) {
        EXPECT_THROW(CloudSettings::BuildFromRemoteText(text), JsonExtendedException) << text.substr(0, 120);
        EXPECT_EQ(CloudSettings::LastLoaded(), before);
    }
    EXPECT_TRUE(CloudSettings::IsKnownTypeTag("Settings.Game.Models.Airplane.Components.TagValue<Game.Airplane.Params.AirplaneTagName>"));
    // A name from the same namespace is not enough. The tag itself has to be a known one.
    EXPECT_FALSE(CloudSettings::IsKnownTypeTag("Settings.Game.Models.BaseAchievement"));
}

// A bad version is an invalid_argument, not the JsonExtendedException of the other refusals, and
// is logged with the same message. Text and fractions are not converted, and 4294967296 is refused
// because it exceeds 32 bits and would wrap to 0 if it were cut down.
TEST_F(CloudSettingsTest, TheVersionMustBeAnInteger) {
    testing_support::LogCapture log;
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"GameSettings":{}})", "Unable to cast Version value \"NO KEY AT JSON\" to Int32"},
        {R"({"VersionSettings":{"Id":"114"}})", "Unable to cast Version value \"114\" to Int32"},
        {R"({"VersionSettings":{"Id":114.5}})", "Unable to cast Version value \"114.5\" to Int32"},
        {R"({"VersionSettings":{"Id":4294967296}})", "Unable to cast Version value \"4294967296\" to Int32"},
        {R"({"VersionSettings":7})", "Unable to cast Version value \"NO KEY AT JSON\" to Int32"},
    };
    for (const auto& c : cases) {
        // Two of the cases share one message, so an entry left from the first would let the last
        // pass without logging.
        log.Clear();
        try {
            CloudSettings::BuildFromRemote(Json::parse(c.text));
            ADD_FAILURE() << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.message)) << c.text;
        // Nothing was read successfully in this test, so the last copy is still null after each
        // failure.
        EXPECT_EQ(CloudSettings::LastLoaded(), nullptr);
    }
    // Only the kind and range of the number are checked, so a negative version passes through
    // unchanged.
    EXPECT_EQ(Settings::Extensions::GetSettingsVersion(Json::parse(R"({"VersionSettings":{"Id":-3}})")), -3);
}

}  // namespace
