/*
 * Covers the analytics service that appends events to a local file, one JSON object per line. The
 * name rule is checked by itself through a static call; the other tests write events into a
 * temporary folder and look at the file and the log. A refused name or a file that cannot be
 * opened has to leave an error in the log and no event on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/analytics/LocalAnalyticsService.h"
#include "tests/support/EngineFixture.h"

namespace {

using Services::Analytics::LocalAnalyticsService;

// The lists draw the rule: a letter first, then letters, digits or underscores, up to 40
// characters. The last accepted name has exactly 40 and the last refused one 41. Parameter names
// stand beside event names because both have to pass the same check.
TEST(LocalAnalyticsServiceNames, EveryCatalogueNamePassesAndMalformedNamesFail) {
    for (const char* name : {"run",
                             "complete_tutorial",
                             "skip_tutorial",
                             "freeMode",
                             "complete_level_1",
                             "complete_level_7",
                             "checkpoint_progress",
                             "progress_checkpoint",
                             "rockets_retention_test",
                             "reactiveforce_retention_test",
                             "timefreeze_retention_test",
                             "enemy_planes_progress",
                             "enemy_planes_progress_not",
                             "tut_A_test_progress",
                             "tut_B_test_progress",
                             "in_game_time",
                             "simulation_time",
                             "rockets_income_test",
                             "reactiveforce_income_test",
                             "timefreeze_income_test",
                             "income_type",
                             "a234567890123456789012345678901234567890"})
        EXPECT_TRUE(LocalAnalyticsService::IsValidName(name)) << name;
    // The entries fail for being empty, for a leading digit or underscore, for a hyphen, a space
    // or non-ASCII letters, and for length. The accented letters are spelled as UTF-8 bytes; a hex
    // escape ends at the next backslash or at a letter that is not a hex digit.
    for (const char* name : {"", "1run", "_run", "run-fast", "run fast", "m\xC3\xA9t\xC3\xA9o",
                             "a2345678901234567890123456789012345678901"})
        EXPECT_FALSE(LocalAnalyticsService::IsValidName(name)) << name;
}

class LocalAnalyticsServiceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The test's name is part of the path, so tests of one run do not share a folder.
        dir = std::filesystem::temp_directory_path() /
              ("wingline-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The service appends, so lines left by an interrupted run would otherwise turn up in the
        // comparison.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }
    // Each line is parsed on its own: an object spread over several lines, or one cut short, makes
    // the parser throw and fails the test. A file that cannot be opened gives an empty list.
    std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::filesystem::path dir;
};

TEST_F(LocalAnalyticsServiceTest, EachEventIsAppendedAsOneJsonLineAndBadNamesAreRefused) {
    const auto file = dir / std::string(LocalAnalyticsService::FILE_NAME);
    LocalAnalyticsService first(file);
    first.LogEvent("run");
    first.LogEvent("checkpoint_progress", "progress_checkpoint", "Tutorial_-4");
    first.LogEvent("bad-name");
    // A bad parameter name refuses the whole event, although the event name itself is valid.
    first.LogEvent("in_game_time", "9lives", "m_1");
    LocalAnalyticsService second(file);  // a later run appends
    second.LogEvent("freeMode");
    // Five calls leave three lines. An event sent without a parameter has no params member at all,
    // rather than an empty one.
    EXPECT_EQ(Lines(file), (std::vector<nlohmann::json>{
                               {{"event", "run"}},
                               {{"event", "checkpoint_progress"}, {"params", {{"progress_checkpoint", "Tutorial_-4"}}}},
                               {{"event", "freeMode"}}}));
    EXPECT_EQ(log->Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "\"bad-name\""));
}

// Opening a file for writing does not create its parent folder, so the open fails. The service has
// to survive this with an error and must not create the folder itself.
TEST_F(LocalAnalyticsServiceTest, AFileThatCannotBeOpenedDropsTheEventWithAnError) {
    LocalAnalyticsService service(dir / "missing-folder" / "analytics.jsonl");
    service.LogEvent("run");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "cannot open"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
}

}  // namespace
