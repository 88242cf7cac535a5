// The per-mode progress records.
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "tests/foundation/settings/RecordsFixture.h"

namespace {
using namespace records_test;
using Strings = std::vector<std::string>;
using Models::BaseCompanyModeInfo;

// The tests that touch a record take one from UseNewProgress, which also zeroes the counters, so
// their expectations count only what the test itself causes.
class ModeRecordsTest : public RecordsTest {};

TEST_F(ModeRecordsTest, CheckpointsMapToLevels) {
    // Three checkpoints make a level: 1 to 3 give 1, 4 to 6 give 2, and 19 to 21 give 7. Zero and
    // the negative numbers stay at level 0, and numbers past 21 stay at 7 instead of opening an
    // eighth level.
    const std::pair<int, int> cases[] = {{-4, 0}, {0, 0}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3},
                                         {18, 6}, {19, 7}, {21, 7}, {22, 7}, {400, 7}};
    for (const auto& [checkpoint, level] : cases) EXPECT_EQ(BaseCompanyModeInfo::GetLevelByPoint(checkpoint), level) << checkpoint;
    // Clamping keeps a number within 1 to 21, so 0 becomes 1 here although the level lookup above
    // accepts 0 as it is.
    EXPECT_EQ(BaseCompanyModeInfo::GetClampedCheckPointNumber(0), 1);
    EXPECT_EQ(BaseCompanyModeInfo::GetClampedCheckPointNumber(30), 21);
}

TEST_F(ModeRecordsTest, ALevelChangeRegistersItsCompletion) {
    auto& record = UseNewProgress();
    auto& company = record.gameModeInfos.companyModeInfo;
    // The tutorial has to be completed first, because a checkpoint set while it is open completes
    // the tutorial instead of reporting a level.
    company.SetIsTutorialCompleted(true);
    company.SetCheckpointNumber(3);
    ClearCounts();
    company.SetCheckpointNumber(4);
    EXPECT_EQ(company.LevelNumber(), 2);
    EXPECT_EQ(analytics->calls, Strings{"LogEvent:complete_level_1"});
    // Progress counts the steps taken after checkpoint 1: at checkpoint 4 that is 3 of the 20
    // steps up to 21.
    EXPECT_EQ(company.Progress(), 3.0f / 20.0f);

    ClearCounts();
    // The jump from level 2 to level 7 reports only the level being left, with nothing for levels
    // 3 to 6. Setting 21 then reports level 7, although the level number does not change, because
    // 21 is its last checkpoint.
    company.SetCheckpointNumber(19);
    company.SetCheckpointNumber(21);
    EXPECT_EQ(analytics->calls, (Strings{"LogEvent:complete_level_2", "LogEvent:complete_level_7"}));
    EXPECT_TRUE(record.gameModeInfos.constructorModeInfo.IsAvailable());
    EXPECT_TRUE(record.gameModeInfos.freeModeInfo.IsAvailable());
    EXPECT_TRUE(company.IsLevelSelectionAvailable());
    ClearCounts();
    company.SetCheckpointNumber(21);
    EXPECT_TRUE(analytics->calls.empty()) << "complete_level_7 is sent once";
}

TEST_F(ModeRecordsTest, ACheckpointSetDuringTheTutorialCompletesItWithoutALevelEvent) {
    auto& record = UseNewProgress();
    auto& company = record.gameModeInfos.companyModeInfo;
    // Tutorial checkpoints use negative numbers, which map to level 0.
    company.SetTutorialCheckpointNumber(-4);
    EXPECT_EQ(company.LevelNumber(), 0);
    ClearCounts();
    // Even checkpoint 21, which otherwise reports level 7, sends only the tutorial event when the
    // tutorial was still open.
    company.SetCheckpointNumber(21);
    EXPECT_TRUE(company.IsTutorialCompleted());
    EXPECT_EQ(analytics->calls, Strings{"LogEvent:complete_tutorial"}) << "no complete_level_0";
    EXPECT_GT(progressSaves, 0);
    EXPECT_EQ(company.LevelNumber(), 7);
}

TEST_F(ModeRecordsTest, CompanyCheckpointsOpenAirplanes) {
    auto& record = UseNewProgress();
    // Checkpoint 4 is level 2, which opens type 1 but not yet type 2.
    record.gameModeInfos.companyModeInfo.SetCheckpointNumber(4);
    EXPECT_TRUE(record.airplaneInfos[1].IsAvailable());
    EXPECT_FALSE(record.airplaneInfos[2].IsAvailable());
    // Progress in the hard mode opens airplanes as well: its checkpoint 19 is level 7 and opens
    // types 0 to 6, while the normal company is still at 4.
    record.gameModeInfos.hardModeCompanyInfo.SetCheckpointNumber(19);
    for (int type = 0; type < 7; ++type) EXPECT_TRUE(record.airplaneInfos[type].IsAvailable()) << type;
    EXPECT_EQ(Models::Airplane::AirplaneInfo::CompanyActive(), 1);
}

TEST_F(ModeRecordsTest, LevelRecordsAndTheLastPoint) {
    auto& company = UseNewProgress().gameModeInfos.companyModeInfo;
    EXPECT_FALSE(company.AnyRecord(2));
    company.SetLevelRecord(2, 0.5f);
    EXPECT_TRUE(company.AnyRecord(2));
    EXPECT_EQ(progressSaves, 1);
    // Writing outside the seven level slots, 0 to 6, throws, whereas asking about an index outside
    // them just answers false.
    EXPECT_THROW(company.SetLevelRecord(7, 1.0f), std::out_of_range);
    EXPECT_FALSE(company.AnyRecord(-1));

    bool firstTime = false;
    // The first-time mark is used up only by a call that answers true. Asking about 21 leaves it
    // set, the first call with 22 still sees it, and the second call with 22 does not.
    EXPECT_FALSE(company.IsLastPoint(21, firstTime));
    EXPECT_TRUE(firstTime);
    EXPECT_TRUE(company.IsLastPoint(22, firstTime));
    EXPECT_TRUE(firstTime);
    EXPECT_TRUE(company.IsLastPoint(22, firstTime));
    EXPECT_FALSE(firstTime);
}

TEST_F(ModeRecordsTest, LoadingWindowCounters) {
    auto& windows = UseNewProgress().gameModeInfos.hardModeCompanyInfo.loadingWindowInfo;
    // A counter that was never set reads as -1, and so does an index past the 21 slots. Only the
    // setter throws for index 21.
    EXPECT_EQ(windows.ShownWindowsCount(20), -1);
    EXPECT_EQ(windows.ShownWindowsCount(21), -1);
    windows.SetShownWindowsCount(1, 0);
    windows.SetLastShownWindow(1);
    EXPECT_EQ(windows.ShownWindowsCount(1), 0);
    EXPECT_EQ(progressSaves, 2);
    EXPECT_THROW(windows.SetShownWindowsCount(21, 0), std::out_of_range);

    Models::LoadingWindowInfo stored;
    // A stored list may be shorter than the full one. Index 5 then reads as -1, and writing it
    // extends the list without losing the 2 at index 0.
    Settings::Json::FromText(R"({"_shownWindowsCountCollection":[2]})", stored);
    EXPECT_EQ(stored.ShownWindowsCount(5), -1);
    stored.SetShownWindowsCount(5, 1);
    EXPECT_EQ(stored.ShownWindowsCount(5), 1);
    EXPECT_EQ(stored.ShownWindowsCount(0), 2);
}

TEST_F(ModeRecordsTest, PilotLandingsNeverGoDown) {
    auto& school = UseNewProgress().gameModeInfos.pilotSchoolModeInfo;
    // Lowering the count from 4 to 2 is ignored and asks for no save, so the two calls make one
    // save.
    school.SetSuccessfulLandings(4);
    school.SetSuccessfulLandings(2);
    EXPECT_EQ(school.SuccessfulLandings(), 4);
    EXPECT_EQ(progressSaves, 1);
    // The flag can only be raised. Repeating true and passing false both leave it alone, so three
    // calls add a single save.
    school.SetIsTutorialCompleted(true);
    school.SetIsTutorialCompleted(true);
    school.SetIsTutorialCompleted(false);
    EXPECT_TRUE(school.IsTutorialCompleted());
    EXPECT_EQ(progressSaves, 2);
}

TEST_F(ModeRecordsTest, MissionsComeTwelveHoursApart) {
    using namespace std::chrono;
    engine::Clock::TimePoint now = sys_days{year{2024} / 6 / 1} + hours{9};
    // The lambda holds now by reference, so moving now forward later in the test moves the clock
    // that the record reads.
    engine::Clock::SetSource([&] { return now; });
    auto& free = UseNewProgress().gameModeInfos.freeModeInfo;
    EXPECT_TRUE(free.TryGetNewAvailableMission()) << "the first call makes mission 0 available";
    EXPECT_EQ(free.MissionIndex(), 0);
    EXPECT_FALSE(free.TryGetNewAvailableMission()) << "not completed yet";
    free.ActivateMission();
    EXPECT_EQ(free.MissionStatus(), Models::MissionStatusTypes::Active);
    // The time is stored as year, month, day, hour, minute and second joined by dots, without
    // leading zeros.
    EXPECT_EQ(free.AcceptedDay(), "2024.6.1.9.0.0");
    free.SetMissionStatus(Models::MissionStatusTypes::Completed);
    EXPECT_EQ(free.MissionsCompletedCount(), 1);

    // The mission was accepted at 9:00. At 20:59 the wait is one minute short, and at 21:00
    // exactly twelve hours have passed, which is enough.
    now += hours{11} + minutes{59};
    EXPECT_FALSE(free.TryGetNewAvailableMission());
    now += minutes{1};
    EXPECT_TRUE(free.TryGetNewAvailableMission());
    EXPECT_EQ(free.MissionIndex(), 1);

    // Index 24 is the last mission. Once it is completed, even a wait of 100 hours brings no new
    // one.
    free.SetMissionIndex(24);
    free.SetMissionStatus(Models::MissionStatusTypes::Completed);
    now += hours{100};
    EXPECT_FALSE(free.TryGetNewAvailableMission());
    EXPECT_TRUE(free.AllMissionsCompleted());
}

TEST_F(ModeRecordsTest, UnreadableAcceptTimesCountAsLongAgo) {
    auto& free = UseNewProgress().gameModeInfos.freeModeInfo;
    // A null, a month 13 and text without numbers all read as the first day of year 1 instead of
    // throwing, so the waiting time counts as long over.
    for (const char* text : {R"({"_acceptedDay":null})", R"({"_acceptedDay":"2024.13.1.0.0.0"})", R"({"_acceptedDay":"x.y"})"}) {
        Settings::Json::FromText(text, free);
        EXPECT_EQ(free.AcceptedDayTime(), Models::FreeModeInfo::DateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}})
            << text;
    }
}

TEST_F(ModeRecordsTest, OnlyDevelopersSetUpMissions) {
    auto& record = UseNewProgress();
    auto& free = record.gameModeInfos.freeModeInfo;
    // For an ordinary player the call does nothing, and the index keeps the -1 of a new record.
    free.DeveloperSetUp(5);
    EXPECT_EQ(free.MissionIndex(), -1);
    record.playerInfo.SetIsDeveloper(true);
    // A negative index becomes 0, but 25 is not brought down to the last mission: the index stays
    // at 0.
    free.DeveloperSetUp(-3);
    EXPECT_EQ(free.MissionIndex(), 0);
    free.DeveloperSetUp(25);
    EXPECT_EQ(free.MissionIndex(), 0);
    free.DeveloperSetUp(24);
    EXPECT_EQ(free.MissionIndex(), 24);
    EXPECT_EQ(free.MissionStatus(), Models::MissionStatusTypes::Available);
}

TEST_F(ModeRecordsTest, LeaderboardScoresRoundHalvesToEven) {
    auto& free = UseNewProgress().gameModeInfos.freeModeInfo;
    std::vector<std::int64_t> scores;
    free.onLeaderBoardRecordUpdated.Connect([&](std::int64_t score) { scores.push_back(score); });
    // Scores are the record times 100, rounded. 0.125 gives 12.5 and goes down to the even 12,
    // while 0.135 gives about 13.5 and goes up to 14.
    free.SetRecord(0.125f);
    free.SetRecord(0.135f);
    EXPECT_EQ(scores, (std::vector<std::int64_t>{12, 14}));
    // Without a score from the service the stored record is returned. With one, 4250 is divided by
    // 100 and 42.5 is returned.
    EXPECT_EQ(free.SaveLeaderBoardRecord(std::nullopt), 0.135f);
    EXPECT_EQ(free.SaveLeaderBoardRecord(4250), 42.5f);
    EXPECT_EQ(scores.size(), 2u) << "taking the service's score raises nothing";
    EXPECT_EQ(progressSaves, 3);
}

TEST_F(ModeRecordsTest, ConstructorSetUps) {
    auto& constructor = UseNewProgress().gameModeInfos.constructorModeInfo;
    EXPECT_EQ(constructor.GetWingData(0).DeltaPosition(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(constructor.GetWingData(0).Euler(), 8.71f);
    EXPECT_EQ(constructor.GetWingData(1).Euler(), 0.0f);
    // Index 5 falls back to the rudder, the same object that index 1 writes to. Comparing
    // addresses shows that the getter hands out the stored object and not a copy.
    EXPECT_EQ(&constructor.GetWingData(5), &constructor.rudderSetUpInfo);
    constructor.SetWingData(1, Models::WingSetUpData({1.0f, 2.0f}, 30.0f));
    EXPECT_EQ(constructor.rudderSetUpInfo.Euler(), 30.0f);
    EXPECT_EQ(constructor.wingSetUpInfo.Euler(), 8.71f);
    EXPECT_EQ(progressSaves, 1);
}

TEST_F(ModeRecordsTest, AirDefenceRecordShowsMinutesAndSeconds) {
    auto& defence = UseNewProgress().gameModeInfos.antiAircraftModeInfo;
    // Whole hours are dropped: 3725 seconds are 62 minutes and 5 seconds, shown as 02:05. A
    // negative value shows as zero.
    const std::pair<int, const char*> cases[] = {{0, "00:00"}, {59, "00:59"}, {125, "02:05"}, {3725, "02:05"}, {-5, "00:00"}};
    for (const auto& [seconds, text] : cases) {
        defence.SetRecord(seconds);
        EXPECT_EQ(defence.RecordTime(), text) << seconds;
    }
}

}  // namespace
