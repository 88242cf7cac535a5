/*
 * Plays scripted touches, keys and clicks, and checks what game code and UI buttons notice in each
 * frame. A script is parsed from JSON and handed to the player, which feeds its events into Input
 * as Step advances time. A probe component turns the input of every frame into one line of text,
 * so whole sequences can be compared. The last test checks the messages for malformed scripts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/driver/InputScript.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {
using namespace engine;

/// What game code sees each frame: one text per touch ("<finger>:<phase>@x,y d=dx,dy") and the back key.
class InputProbe : public Behaviour {
public:
    std::vector<std::string> frames;

protected:
    // A frame without input is stored as "-", so the index in frames always matches the frame
    // number. Otherwise the trailing space is cut off.
    void Update() override {
        std::string frame;
        for (const Touch& t : Input::touches())
            frame += std::to_string(t.fingerId) + ":" + ToString(t.phase) + "@" + Pos(t.position) + " d=" +
                     Pos(t.deltaPosition) + " ";
        if (Input::GetKeyDown(KeyCode::Escape)) frame += "back-down ";
        if (Input::GetKeyUp(KeyCode::Escape)) frame += "back-up ";
        frames.push_back(frame.empty() ? "-" : frame.substr(0, frame.size() - 1));
    }

private:
    static std::string Pos(glm::vec2 p) {
        // Fractions are dropped, so the scripts use whole coordinates.
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

using InputScripts = ui_test::UiFixture;

TEST_F(InputScripts, TouchesShowOnePhaseChangePerFrame) {
    auto* probe = Make("Probe")->AddComponent<InputProbe>();
    // The first four events share time 0 but are spread over three frames: down, then both moves
    // merged into one step from (100, 50) to (130, 60), then up. Without this, game code would
    // never see the touch begin. The tap at 0.04 s starts in frame 2, and the back key at 0.08 s
    // goes down in frame 4 and up in frame 5.
    InputScriptPlayer::Play(InputScript::Parse(Json::parse(R"([
        {"time": 0, "type": "touch_down", "finger": 0, "x": 100, "y": 50},
        {"time": 0, "type": "touch_move", "finger": 0, "x": 110, "y": 50},
        {"time": 0, "type": "touch_move", "finger": 0, "x": 130, "y": 60},
        {"time": 0, "type": "touch_up", "finger": 0},
        {"time": 0.04, "type": "tap", "finger": 3, "x": 7, "y": 8},
        {"time": 0.08, "type": "back"}
    ])")));
    Step(6);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{
                                 "0:Began@100,50 d=0,0",
                                 "0:Moved@130,60 d=30,10 3:Began@7,8 d=0,0",
                                 "0:Ended@130,60 d=0,0 3:Ended@7,8 d=0,0",
                                 "back-down",
                                 "back-up",
                                 "-",
                             }));
    EXPECT_FALSE(InputScriptPlayer::isPlaying());
    EXPECT_TRUE(log->Contains(LogType::Info, "Input script: finished"));
}

TEST_F(InputScripts, HeldFingerIsStationaryAndFeedsTheEventSystem) {
    auto* probe = Make("Probe")->AddComponent<InputProbe>();
    auto* button = Box("Fire", nullptr)->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The release is listed before the press, so this also shows that events are ordered by time.
    // The list may stand alone or, as here, under "events".
    InputScriptPlayer::Play(InputScript::Parse(Json::parse(R"({"events": [
        {"time": 0.06, "type": "touch_up", "finger": 1, "x": 405, "y": 300},
        {"time": 0.0, "type": "touch_down", "finger": 1, "x": 400, "y": 300}
    ]})")));
    Step(4);
    EXPECT_EQ(probe->frames[0], "1:Began@400,300 d=0,0");
    EXPECT_EQ(probe->frames[1], "1:Stationary@400,300 d=0,0");
    // A release may carry its own position, which counts as movement: 405 - 400 = 5. It still ends
    // on the button and so clicks it.
    EXPECT_EQ(probe->frames[2], "1:Ended@405,300 d=5,0");
    EXPECT_EQ(clicks, 1);

    // Events without a time are due at once. A path that matches no active object gives a warning
    // and does not stop the script.
    InputScriptPlayer::Play(InputScript::Parse(Json::parse(
        R"([{"type": "click", "path": "/Canvas/Fire"}, {"type": "click", "path": "/Canvas/Nothing"}])")));
    Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log->Contains(LogType::Warning, "no active object at /Canvas/Nothing"));
}

TEST(InputScriptParse, BrokenEventsAreNamed) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each script has one mistake, paired with a part of the message expected for it. Events are
    // counted from 0, so the second one is reported as "event 1".
    const Case cases[] = {
        {R"({"steps": []})", "expected a list of events"},
        {R"([{"type": "jump"}])", "event 0: unknown type \"jump\""},
        {R"([{"type": "back"}, {"type": "touch_down", "x": 3}])", "event 1: needs both \"x\" and \"y\""},
        {R"([{"type": "tap", "x": 1, "y": 2, "button": 1}])", "unknown member \"button\""},
        {R"([{"type": "back", "time": -1}])", "\"time\" must be a number >= 0"},
        {R"([{"type": "key", "key": "Hyper"}])", "unknown key \"Hyper\""},
        {R"([{"type": "click"}])", "needs an object \"path\""},
        {R"([{"type": "set", "path": "/A"}])", "needs a \"value\""},
        {R"([{"type": "touch_up", "finger": -2}])", "\"finger\" must be a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            InputScript::Parse(Json::parse(c.json), "test.json");
            // Reached only when Parse accepts the broken script.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The message must begin with the name passed to Parse; searching backwards from
            // position 0 can match only at the very start.
            EXPECT_EQ(std::string(e.what()).rfind("test.json", 0), 0u) << e.what();
        }
    }
}

}  // namespace
