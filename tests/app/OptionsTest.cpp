#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, ParsesFlagsAndRejectsBadInput) {
    const auto o = app::ParseOptions({"--data-dir", "d", "--frames", "10", "--seed", "7", "--scene", "Menu"});
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.scene, "Menu");

    const struct { std::vector<std::string> args; const char* message; } bad[] = {
        {{"--frames"}, "Missing value after --frames"},
        {{"--frames", "ten"}, "Bad value for --frames: 'ten'"},
        {{"--seconds", "-1"}, "Bad value for --seconds: '-1'"},
        {{"--frames", "1", "--seconds", "1"}, "not both"},
        {{"--fly"}, "Unknown argument '--fly'"},
    };
    for (const auto& c : bad) {
        try {
            app::ParseOptions(c.args);
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
