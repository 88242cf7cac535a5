// The combat range run as a player starts it: the `wingline` executable with scripted touches, checked from the
// range's "[CombatRange]: " log lines and the trace. Two runs: standing on the runway, the guns destroy the target
// in their line of fire and a flak shell then reaches the airplane; in flight, a bomb destroys the target it falls
// on and a dive into the runway crashes the airplane.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace {

namespace fs = app_test::fs;

struct RangeRun {
    int exitCode = -1;
    std::string output;
};

struct RangeLine {
    double time;
    std::string text;
};

class CombatRangeRunTest : public ::testing::Test {
public:
    /// The executable on the combat range with the script `input` for `seconds`; its exit code and output.
    RangeRun Run(const std::string& input, int seconds) {
        const fs::path log = dir / (input + ".log");
        const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline --scene CombatRange --seconds " +
                                    std::to_string(seconds) + " --seed 3 --data-dir " + (dir / input).string() +
                                    " --input " WINGLINE_SOURCE_DIR "/tests/app/data/" + input + ".json --trace " +
                                    (dir / (input + ".csv")).string() + " > " + log.string() + " 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, app_test::ReadText(log)};
    }

    /// The range's log lines, in order, with their game time.
    static std::vector<RangeLine> RangeLines(const std::string& output) {
        static const std::regex line(R"(\[CombatRange\]: ([0-9.]+) s: (.*))");
        std::vector<RangeLine> lines;
        std::istringstream in(output);
        for (std::string text; std::getline(in, text);) {
            std::smatch match;
            if (std::regex_search(text, match, line)) lines.push_back({std::stod(match[1]), match[2]});
        }
        return lines;
    }

    /// The time of the first line that starts with `prefix`, or -1.
    static double TimeOf(const std::vector<RangeLine>& lines, const std::string& prefix) {
        for (const auto& l : lines)
            if (l.text.rfind(prefix, 0) == 0) return l.time;
        return -1.0;
    }

    /// The alive column of the last trace row at or before `time`.
    std::string AliveAt(const std::string& input, double time) const {
        std::istringstream in(app_test::ReadText(dir / (input + ".csv")));
        std::string row, last;
        std::getline(in, row);  // header
        while (std::getline(in, row)) {
            if (std::stod(row.substr(0, row.find(','))) > time + 1e-6) break;
            last = row;
        }
        return last.substr(last.rfind(',') + 1);
    }

    app_test::ScratchDir dir;
};

TEST_F(CombatRangeRunTest, StandingOnTheRunwayTheGunsDestroyTheirTargetAndAFlakShellHitsTheAirplane) {
    const RangeRun run = Run("CombatRangeGuns", 10);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto lines = RangeLines(run.output);
    ASSERT_GE(TimeOf(lines, "the airplane is loaded with 3 fire groups"), 0.0) << run.output;

    // The fire button is held from 1.0 s to 2.5 s.
    const double killed = TimeOf(lines, "GunTarget destroyed (kill score 120)");
    EXPECT_GT(killed, 1.0) << run.output;
    EXPECT_LT(killed, 2.5) << run.output;
    EXPECT_LT(TimeOf(lines, "BombTarget destroyed"), 0.0) << "no bomb was dropped";

    // The tracking flak guns down the runway fire from the start; their shells take some 5 s to arrive, and
    // nothing else reaches a standing airplane.
    const double hit = TimeOf(lines, "the airplane's ");
    EXPECT_GT(hit, 4.0) << run.output;
    EXPECT_LT(hit, 10.0) << run.output;
    EXPECT_EQ(AliveAt("CombatRangeGuns", 9.9), "Ok") << "hit, but still on its wheels";
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
}

TEST_F(CombatRangeRunTest, InFlightABombDestroysTheTargetItFallsOnAndADiveIntoTheRunwayCrashesTheAirplane) {
    const RangeRun run = Run("CombatRangeBombAndHardLanding", 20);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto lines = RangeLines(run.output);

    // The bomb leaves at 12.0 s, at some 7 units above the runway, and falls for about 1.5 s.
    const double bombed = TimeOf(lines, "BombTarget destroyed (kill score 60)");
    EXPECT_GT(bombed, 12.6) << "armed only 0.6 s after the drop\n" << run.output;
    EXPECT_LT(bombed, 14.0) << run.output;
    EXPECT_LT(TimeOf(lines, "GunTarget destroyed"), 0.0) << "the guns were not fired";
    EXPECT_EQ(AliveAt("CombatRangeBombAndHardLanding", 13.9), "Ok");

    // The stick goes forward at 14.0 s.
    const double crashed = TimeOf(lines, "the airplane is Crashed");
    EXPECT_GT(crashed, 14.0) << run.output;
    EXPECT_LT(crashed, 16.0) << run.output;
    EXPECT_LT(TimeOf(lines, "the airplane is Damaged"), 0.0) << "the strongest stage reached applies alone";
    EXPECT_EQ(AliveAt("CombatRangeBombAndHardLanding", 19.9), "Crashed");
    EXPECT_NE(run.output.find("FlightRange: text CrashDestroyed"), std::string::npos) << run.output;
}

}  // namespace
