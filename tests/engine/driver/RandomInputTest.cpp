/*
 * Random input scripts are made from settings and a seed, then checked as data and in play. The
 * parameterised test parses each script, walks its events in order, then runs it through the
 * script player frame by frame on a live engine. The plain tests read the generated JSON directly,
 * without parser or engine, and check that the seed decides the result and that rates and paths
 * switch kinds of input on or off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/driver/InputScript.h"
#include "engine/driver/RandomInput.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {
using engine::RandomInputScript;
using engine::RandomInputSettings;

struct Case {
    const char* name;
    RandomInputSettings settings;
    float frameTime;
};

// The busy row lists click paths for objects this test never makes; playback must still log no
// error.
const Case kCases[] = {
    {"default", {.clickPaths = {}}, 0.02f},
    {"long busy lanes",
     {.seconds = 300.0, .stickRate = 3.0, .throttleRate = 3.0, .tapRate = 8.0, .keyRate = 1.0, .clickRate = 2.0,
      .clickPaths = {"/Canvas/Missing", "/Nowhere"}},
     0.02f},
    {"small screen, coarse frames", {.seconds = 90.0, .screenWidth = 320, .screenHeight = 200, .tapRate = 5.0, .clickPaths = {}}, 0.05f},
    {"shorter than a gap", {.seconds = 0.15, .clickPaths = {}}, 0.02f},
};

class RandomInputCases : public testing_support::EngineFixture, public ::testing::WithParamInterface<Case> {};

// A script a soak follows with another on the same run must leave no finger down, stay inside its time and screen,
// and be a script the player accepts as it is.
TEST_P(RandomInputCases, StaysInsideItsTimeAndScreenAndLiftsEveryFinger) {
    const Case& c = GetParam();
    const auto json = RandomInputScript(c.settings, 7);
    const auto script = engine::InputScript::Parse(json, c.name);

    // A finger not seen before reads as false, that is up, so a move or lift with no touch down
    // before it fails.
    std::map<int, bool> down;
    double last = 0.0;
    for (const auto& event : script.events) {
        EXPECT_GE(event.time, last);
        last = event.time;
        EXPECT_LE(event.time, c.settings.seconds);
        if (event.position) {
            EXPECT_GE(event.position->x, 0.0f);
            // The upper bounds are exclusive: on the 320 by 200 screen the largest whole x is 319
            // and the largest y is 199.
            EXPECT_LT(event.position->x, static_cast<float>(c.settings.screenWidth));
            EXPECT_GE(event.position->y, 0.0f);
            EXPECT_LT(event.position->y, static_cast<float>(c.settings.screenHeight));
        }
        using Kind = engine::InputScriptEvent::Kind;
        switch (event.kind) {
            case Kind::TouchDown: EXPECT_FALSE(down[event.finger]) << "finger " << event.finger << " at " << event.time;
                down[event.finger] = true;
                break;
            case Kind::TouchMove: EXPECT_TRUE(down[event.finger]) << "finger " << event.finger << " at " << event.time;
                break;
            case Kind::TouchUp:
            case Kind::TouchCancel: EXPECT_TRUE(down[event.finger]) << "finger " << event.finger << " at " << event.time;
                down[event.finger] = false;
                break;
            // A tap is press and release in one event, so it needs the finger up and leaves the
            // map unchanged.
            case Kind::Tap: EXPECT_FALSE(down[event.finger]) << "finger " << event.finger << " at " << event.time; break;
            default: break;
        }
    }
    for (const auto& [finger, held] : down) EXPECT_FALSE(held) << "finger " << finger << " never lifted";

    // Played frame by frame, no touch is left once the script's time has passed.
    engine::InputScriptPlayer::Play(script);
    int maxTouches = 0;
    while (engine::InputScriptPlayer::isPlaying()) {
        Step(1, c.frameTime);
        maxTouches = std::max(maxTouches, engine::Input::touchCount());
    }
    Step(3, c.frameTime);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_LE(maxTouches, 3);
    // The allowance is the three steps above plus one frame of overshoot. For 0.15 s at 0.02 s a
    // frame, frame 8 passes the end at 0.16; three more give 0.22, under the limit of 0.23.
    EXPECT_LE(runtime->UnscaledTimeMicros() * 1e-6, c.settings.seconds + 4 * c.frameTime + 1e-6);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, RandomInputCases, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, so "small screen, coarse frames"
    // becomes small_screen__coarse_frames. The cast is needed because isalnum is undefined for
    // negative char values.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(RandomInput, TheSeedAloneChoosesTheScript) {
    const RandomInputSettings settings{.seconds = 120.0, .clickPaths = {}};
    EXPECT_EQ(RandomInputScript(settings, 11), RandomInputScript(settings, 11));
    EXPECT_NE(RandomInputScript(settings, 11), RandomInputScript(settings, 12));
}

TEST(RandomInput, EachLaneUsesItsOwnFingerAndAreaAndAZeroRateSilencesIt) {
    const RandomInputSettings all{.seconds = 600.0, .backShare = 1.0, .clickPaths = {"/A", "/B/C"}};
    std::map<std::string, int> counts;
    const auto script = RandomInputScript(all, 3);
    for (const auto& event : script["events"]) {
        const std::string type = event["type"];
        ++counts[type];
        EXPECT_NE(type, "key") << "a key other than back with a back share of 1";
        // Types and click paths are counted in one map; the leading slash keeps them apart.
        if (type == "click") ++counts[event["path"].get<std::string>()];
        if (type == "touch_down" && event["finger"] == 0) {
            EXPECT_LT(event["x"].get<int>(), 1920 / 2);
        }
        if (type == "touch_down" && event["finger"] == 1) {
            // In whole pixels 1920 * 3 / 4 - 1 is 1439, so x must be at least 1440, the right
            // quarter.
            EXPECT_GT(event["x"].get<int>(), 1920 * 3 / 4 - 1);
            EXPECT_LT(event["y"].get<int>(), 1080 / 2);
        }
    }
    // Ten minutes at the default rates: every kind of input shows up many times.
    for (const char* type : {"touch_down", "touch_move", "touch_up", "touch_cancel", "tap", "back", "/A", "/B/C"})
        EXPECT_GT(counts[type], 5) << type;

    const RandomInputSettings tapsOnly{
        .seconds = 600.0, .stickRate = 0, .throttleRate = 0, .keyRate = 0, .clickPaths = {}};
    const auto taps = RandomInputScript(tapsOnly, 3);
    for (const auto& event : taps["events"]) {
        // An event without a finger reads as -1 and fails too, so a stray key or click would show
        // here.
        EXPECT_EQ(event.value("finger", -1), 2) << event.dump();
    }
}

}  // namespace
