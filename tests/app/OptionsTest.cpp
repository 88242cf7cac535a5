/*
 * Checks app::ParseOptions from both sides: which argument lists it accepts and what it says about
 * those it refuses. Accepted lists are parsed one by one and their fields compared, including
 * optional fields that must stay empty when their flag is absent. Refused lists sit in a table,
 * each paired with a piece of the expected error text. Every call starts from its own list and no
 * engine is started, so the checks do not depend on each other's order.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, ParsesFlagsAndRejectsBadInput) {
    const auto o = app::ParseOptions({"--data-dir", "d", "--frames", "10", "--seed", "7", "--scene", "Menu"});
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.scene, "Menu");
    // Both ends of the frame-time range, 0.001 and 1, are accepted, and so is a run of 0 seconds.
    // The table below has the near misses 0.0009 and 1.5.
    EXPECT_EQ(app::ParseOptions({"--frame-time", "0.001", "--seconds", "0"}).frameTime, 0.001f);
    EXPECT_EQ(app::ParseOptions({"--frame-time", "1"}).frameTime, 1.0f);
    EXPECT_EQ(app::ParseOptions({"--seconds", "3600.5"}).seconds, 3600.5);
    const auto flight = app::ParseOptions({"--scene", "FlightRange", "--airplane", "JetFight", "--trace", "t.csv"});
    EXPECT_EQ(flight.airplane, Game::Airplane::Params::AirplaneType::JetFight);
    EXPECT_EQ(flight.traceFile, "t.csv");
    // Without the flag the optional stays empty, so a caller can tell "not given" from a chosen
    // airplane.
    EXPECT_FALSE(app::ParseOptions({}).airplane.has_value());
    const auto game = app::ParseOptions({"--scene", "Game", "--mode", "PilotSchool", "--checkpoint", "-4"});
    EXPECT_EQ(game.mode, ::Game::Params::GameMode::PilotSchool);
    // A value may begin with a dash: "-4" is read as the checkpoint number and not as another
    // flag.
    EXPECT_EQ(game.checkpoint, -4);
    EXPECT_FALSE(app::ParseOptions({"--scene", "Game"}).mode.has_value());
    EXPECT_EQ(app::ParseOptions({"--cloud-dir", "shared"}).cloudDir, "shared");
    // 0.02 is the smallest interval allowed, as the error text for 0 in the table states.
    EXPECT_EQ(app::ParseOptions({"--stats-every", "0.02"}).statsEvery, 0.02);
    EXPECT_FALSE(app::ParseOptions({}).statsEvery.has_value());

    // Each message is only a fragment that the error must contain, so "not both" is enough for the
    // clash of --frames and --seconds. Some rows are about number limits: 99999999999 does not fit
    // a 32-bit int, and 1e39 is above the largest float, about 3.4e38. Others are well-formed
    // numbers outside the allowed range, such as 1e-7 as a frame time.
    const struct { std::vector<std::string> args; const char* message; } bad[] = {
        {{"--frames"}, "Missing value after --frames"},
        {{"--frames", "ten"}, "Bad value for --frames: 'ten'"},
        {{"--seconds", "-1"}, "Bad value for --seconds: '-1'"},
        {{"--frames", "1", "--seconds", "1"}, "not both"},
        {{"--fly"}, "Unknown argument '--fly'"},
        // a run that never ends, or frames that take no time or for ever
        {{"--airplane"}, "Missing value after --airplane"},
        // a type spelled wrongly is named, with the valid ones
        {{"--airplane", "bf109"},
         "Unknown airplane for --airplane: 'bf109' (one of SPAD_S7, IL_2, BF109, PE2, JU88, FW190, B29, JetFight)"},
        {{"--airplane", "2"}, "Unknown airplane for --airplane: '2'"},
        {{"--trace", ""}, "--trace needs a file name"},
        {{"--scene", "Game", "--mode", "Campaign"},
         "Unknown mode for --mode: 'Campaign' (one of Company, Airfight, AntiAirCraft, Free, Constructor, "
         "PilotSchool)"},
        {{"--scene", "Game", "--mode", "Save"}, "Unknown mode for --mode: 'Save'"},
        {{"--scene", "Game", "--checkpoint", "2.5"}, "Bad value for --checkpoint: '2.5'"},
        {{"--scene", "Game", "--checkpoint", "99999999999"}, "Bad value for --checkpoint"},
        {{"--scene", "FlightRange", "--mode", "Free"}, "--mode and --checkpoint choose the flight of --scene Game"},
        {{"--checkpoint", "3"}, "--mode and --checkpoint choose the flight of --scene Game"},
        {{"--cloud-dir", ""}, "--cloud-dir needs a folder"},
        {{"--stats-every", "0"}, "Bad value for --stats-every: '0' (seconds, at least 0.02)"},
        {{"--stats-every", "nan"}, "Bad value for --stats-every: 'nan'"},
        {{"--stats-every"}, "Missing value after --stats-every"},
        {{"--seconds", "inf"}, "Bad value for --seconds: 'inf' (a finite number of seconds, at least 0)"},
        {{"--seconds", "nan"}, "Bad value for --seconds: 'nan'"},
        {{"--seconds", "1e300"}, "Bad value for --seconds: '1e300'"},
        {{"--frame-time", "0"}, "Bad value for --frame-time: '0' (seconds from 0.001 to 1)"},
        {{"--frame-time", "1e-7"}, "Bad value for --frame-time: '1e-7'"},
        {{"--frame-time", "0.0009"}, "Bad value for --frame-time: '0.0009'"},
        {{"--frame-time", "1.5"}, "Bad value for --frame-time: '1.5'"},
        {{"--frame-time", "1e39"}, "Bad value for --frame-time: '1e39'"},
        {{"--frame-time", "inf"}, "Bad value for --frame-time: 'inf'"},
    };
    for (const auto& c : bad) {
        try {
            app::ParseOptions(c.args);
            // Reached only if the parser accepted the bad list. The message names the row, and the
            // loop goes on to the next one.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            // Only std::invalid_argument is caught. Another exception type would leave the loop
            // and fail the test, with the later rows not run.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
