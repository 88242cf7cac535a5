// The development range run as a player starts it: the `wingline` executable with a scripted flight of touches
// (brakes off, full throttle, the stick up, then back over the top), its trace read back as CSV.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace {

namespace fs = app_test::fs;

// The exit code stays -1 when the shell itself does not end normally, which no test here accepts
// as a result.
struct Outcome {
    int exitCode = -1;
    std::string output;
};

/// The executable with `args`; its exit code and what it printed.
Outcome Wingline(const app_test::ScratchDir& dir, const std::string& args) {
    // Each run in the same scratch folder overwrites this one log, so its text is read into the
    // Outcome before another run can start.
    const fs::path log = dir / "wingline.log";
    // Standard output is redirected first and standard error then joins it, so messages on either
    // stream can be searched in one string.
    const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline " + args + " > " + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, app_test::ReadText(log)};
}

using Row = std::map<std::string, std::string>;

// Splits the first line into column names and keys each later line's cells by them, so the tests
// do not depend on column order. The header goes back through the out parameter for an exact
// comparison.
std::vector<Row> ReadTrace(const fs::path& file, std::string& header) {
    std::istringstream in(app_test::ReadText(file));
    std::getline(in, header);
    std::vector<std::string> names;
    std::stringstream h(header);
    for (std::string name; std::getline(h, name, ',');) names.push_back(name);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        std::stringstream cells(line);
        Row row;
        std::size_t i = 0;
        for (std::string cell; std::getline(cells, cell, ',') && i < names.size(); ++i) row[names[i]] = cell;
        // A line with too few cells leaves i below the number of names and is reported with its
        // text; reading still goes on.
        EXPECT_EQ(i, names.size()) << line;
        rows.push_back(std::move(row));
    }
    return rows;
}

// A missing column or a cell that is not a number throws, which fails the test instead of yielding
// a silent zero.
double Number(const Row& row, const char* column) { return std::stod(row.at(column)); }

class FlightRangeRunTest : public ::testing::Test {
public:
    // Both names are placed under the scratch folder. Giving each run its own data folder keeps
    // anything the first run saved from influencing the second.
    std::string FlightArgs(const std::string& trace, const std::string& data) const {
        return "--scene FlightRange --airplane BF109 --seconds 60 --seed 7 --data-dir " + (dir / data).string() +
               " --input " + WINGLINE_SOURCE_DIR "/tests/app/data/FlightRangeTakeOffAndTurn.json --trace " +
               (dir / trace).string();
    }
    app_test::ScratchDir dir;
};

TEST_F(FlightRangeRunTest, AScriptedFlightTakesOffClimbsAndTurnsBackAndTracesEveryStepTheSameWayTwice) {
    const Outcome run = Wingline(dir, FlightArgs("trace.csv", "data"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("FlightRange: flying BF109"), std::string::npos) << run.output;

    std::string header;
    const auto rows = ReadTrace(dir / "trace.csv", header);
    EXPECT_EQ(header, "time,x,y,vx,vy,angle,angular_velocity,throttle,thrust,speed_shown,height_shown,alive");
    // 60 s / 0.02 s = 3000 rows. This must be an ASSERT, because fixed rows up to 1000 are indexed
    // below.
    ASSERT_EQ(rows.size(), 3000u) << "one row per 0.02-s step of 60 s";
    EXPECT_NEAR(Number(rows[1], "time") - Number(rows[0], "time"), 0.02, 1e-6);

    // Row 50 lies 50 * 0.02 = 1 s after the first row and serves as the ground level for the climb
    // check.
    const double groundY = Number(rows[50], "y");  // standing, brakes on
    double highest = groundY, fastestRight = 0.0, fastestLeft = 0.0;
    std::size_t rightAt = 0, leftAt = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        EXPECT_EQ(row.at("alive"), "Ok") << "at " << row.at("time");
        const double vx = Number(row, "vx"), vy = Number(row, "vy");
        highest = std::max(highest, Number(row, "y"));
        // The strict comparison keeps the first row that reaches the extreme, and the comma ties
        // the index to the same condition. The two indices later prove the order of the turn.
        if (vx > fastestRight) fastestRight = vx, rightAt = i;
        if (vx < fastestLeft) fastestLeft = vx, leftAt = i;
        // The displayed values follow from the state of the same row.
        EXPECT_NEAR(Number(row, "speed_shown"), std::hypot(vx, vy) * 9.72, 0.02);
        // Heights below zero are shown as 0: y = -2 gives 0, while y = 100 gives 1100.
        EXPECT_NEAR(Number(row, "height_shown"), std::max(0.0, Number(row, "y")) * 11.0, 0.02);
    }
    EXPECT_GT(highest, groundY + 100.0) << "climbed";
    EXPECT_GT(fastestRight, 30.0) << "took off to the right";
    EXPECT_LT(fastestLeft, -30.0) << "turned back";
    EXPECT_LT(rightAt, leftAt) << "right first, then left";
    // Row 1000 is 20 s after the first row.
    EXPECT_GT(Number(rows[1000], "thrust"), 0.0) << "full throttle from the arc";
    EXPECT_GT(Number(rows[1000], "throttle"), 0.95);

    const Outcome again = Wingline(dir, FlightArgs("again.csv", "data-again"));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(app_test::ReadText(dir / "again.csv"), app_test::ReadText(dir / "trace.csv"))
        << "the same seed and input give the same trace";
}

TEST_F(FlightRangeRunTest, ATraceThatCannotBeWrittenOrAnUnknownAirplaneStopsTheRunAtTheStart) {
    // The "missing" folder is never created, so opening the trace inside it has to fail.
    const Outcome trace = Wingline(dir, "--scene FlightRange --frames 5 --data-dir " + (dir / "data").string() +
                                            " --trace " + (dir / "missing" / "trace.csv").string());
    EXPECT_EQ(trace.exitCode, 1);
    EXPECT_NE(trace.output.find("Cannot open the trace file " + (dir / "missing" / "trace.csv").string()),
              std::string::npos)
        << trace.output;
    // The frame summary must be absent, which shows that the run stopped before flying instead of
    // failing at its end.
    EXPECT_EQ(trace.output.find("ran 5 frames"), std::string::npos) << trace.output;

    const Outcome airplane = Wingline(dir, "--scene FlightRange --frames 5 --airplane Spitfire");
    // A rejected argument value exits with 2, unlike the 1 of a trace file that cannot be opened.
    EXPECT_EQ(airplane.exitCode, 2);
    EXPECT_NE(airplane.output.find("Unknown airplane for --airplane: 'Spitfire' (one of SPAD_S7, IL_2, BF109, PE2, "
                                   "JU88, FW190, B29, JetFight)"),
              std::string::npos)
        << airplane.output;
}

}  // namespace
