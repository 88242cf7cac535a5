/*
 * Drives a small state machine, built from JSON, through simulated frames and checks which state
 * it is in, what its behaviours were told and what was logged. The fixture parses the controller,
 * attaches it to an Animator and leaves the tests to set parameters and call Step, which advances
 * 0.02 s of game time by default. State behaviours report through one shared list of strings, so
 * the order of exits and entries can be compared as a whole. The last tests check the name hash
 * and the simpler clip player, which runs on the same game clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "tests/support/EngineFixture.h"
#include "engine/scene/FieldCodec.h"

namespace animator_test {
using namespace engine;

// Shared by the handler instances, which are created from controller data and so cannot be handed
// a list by the test. It outlives a single test, so SetUp has to clear it.
std::vector<std::string> calls;

// The controller JSON names this class by its qualified name, "animator_test::StageHandler", so
// renaming it or moving it to another namespace means editing the JSON strings as well.
class StageHandler : public StateMachineBehaviour {
public:
    int stage = 0;
    // The name is compared with the layer in front, "Base Layer.Show", while a test below asks for
    // plain "Show"; both forms have to match the same state.
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int layer) override {
        calls.push_back("enter " + std::to_string(stage) + (state.IsName("Base Layer.Show") ? " Show" : "") +
                        " layer " + std::to_string(layer));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
        calls.push_back("exit " + std::to_string(stage));
    }
    WL_FIELDS(StageHandler)
};
// Lists stage as a field that JSON may set. A key that is not listed, such as "x" in the broken
// data test, makes loading throw.
WL_DEFINE_FIELDS(StageHandler, engine::StateMachineBehaviour, stage)

}  // namespace animator_test

namespace {
using namespace engine;
using animator_test::calls;

// The graph is a ring: Idle goes to Show on the Play trigger, Show goes to Hidden after one full
// length (0.5 s), and Hidden goes back to Idle while Reset is true. Hidden has no behaviour, so
// entering or leaving it adds nothing to calls.
const char* kController = R"({
  "parameters": [{"name": "Play", "type": "Trigger"}, {"name": "Reset", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "loop": true, "behaviours": [{"type": "animator_test::StageHandler", "stage": 1}],
     "transitions": [{"destinationState": "Show", "conditions": [{"mode": "If", "parameter": "Play"}]}]},
    {"name": "Show", "length": 0.5, "tag": "Visible", "behaviours": [{"type": "animator_test::StageHandler", "stage": 2}],
     "transitions": [{"destinationState": "Hidden", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Hidden", "length": 2,
     "transitions": [{"destinationState": "Idle", "conditions": [{"mode": "If", "parameter": "Reset"}]}]}
  ]}]
})";

class Animators : public testing_support::EngineFixture {
public:
    // Registration must come before parsing, because a behaviour type that is not known is a load
    // error. The animator gets its controller only after AddComponent, and the first state is
    // entered on a later Step.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterStateBehaviours<animator_test::StageHandler>();
        calls.clear();
        auto data = std::make_shared<AnimatorController>(FromJson<AnimatorController>(Json::parse(kController)));
        animator = Make("Airplane")->AddComponent<Animator>();
        animator->controller = AssetRef<AnimatorController>("Tutor", data);
    }
    std::string State() const { return animator->currentStateName(0); }
    Animator* animator = nullptr;
};

TEST_F(Animators, TriggerSwitchesStateOnTheNextEvaluationWithCallbacks) {
    Step();
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(calls, std::vector<std::string>{"enter 1 layer 0"});

    // The trigger is set by hash here and by name in the other tests, so both overloads are
    // covered.
    animator->SetTrigger(Animator::StringToHash("Play"));
    EXPECT_EQ(State(), "Idle");  // not evaluated yet
    Step();
    EXPECT_EQ(State(), "Show");
    EXPECT_EQ(calls, (std::vector<std::string>{"enter 1 layer 0", "exit 1", "enter 2 Show layer 0"}));
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Show"));
    EXPECT_TRUE(info.IsTag("Visible"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);

    // The trigger was consumed by the transition.
    animator->Play("Idle");
    // A trigger that was still set would satisfy Idle's transition and send the animator back to
    // Show.
    Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(Animators, ExitTimeLeavesAfterTheStateLengthAndSpeedScalesIt) {
    animator->SetTrigger("Play");
    Step();
    ASSERT_EQ(State(), "Show");
    // The frame that entered Show adds no time to it, so 20 frames give 0.4 / 0.5 = 0.8 of the
    // length.
    Step(20);  // 0.4 s of 0.5
    EXPECT_EQ(State(), "Show");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-4f);
    // 26 frames make 0.52 s, just past the exit time of 0.5 s.
    Step(6);
    EXPECT_EQ(State(), "Hidden");
    EXPECT_EQ(calls.back(), "exit 2");

    // At speed 0 no time passes, but conditions still switch.
    animator->speed = 0.0f;
    // Unlike a trigger, a bool stays set after a transition has used it, which is why it is put
    // back to false before Hidden is reached again.
    animator->SetBool("Reset", true);
    Step();
    EXPECT_EQ(State(), "Idle");
    animator->SetBool("Reset", false);
    animator->Play("Show");
    Step(100);
    EXPECT_EQ(State(), "Show");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->speed = 2.0f;
    // 12 frames would give 0.48 s of state time and 13 give 0.52 s, so this is the first frame
    // past the length.
    Step(13);  // 0.26 s at double speed
    EXPECT_EQ(State(), "Hidden");
}

TEST_F(Animators, DisablingResetsToDefaultsAndUnknownNamesWarn) {
    animator->SetTrigger("Play");
    animator->SetBool("Reset", true);
    Step();
    ASSERT_EQ(State(), "Show");
    // Show is active and Reset is true at this point. Turning the component off and on restores
    // the default state and the parameter defaults at once, without a Step.
    animator->set_enabled(false);
    animator->set_enabled(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("Reset"));

    animator->SetTrigger("Fly");
    EXPECT_TRUE(log->Contains(LogType::Warning, "parameter \"Fly\" does not exist"));
    // An index past the last layer does not throw: it logs an error and returns an info whose
    // length is 0.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(3).length, 0.0f);
    EXPECT_TRUE(log->Contains(LogType::Error, "has no layer 3"));
}

TEST_F(Animators, BrokenControllerDataIsNamed) {
    // Unknown behaviour types and fields are load errors; unknown states and parameters are reported on binding.
    EXPECT_THROW(FromJson<AnimatorController>(Json::parse(
                     R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "Nope"}]}]}]})")),
                 LoadError);
    EXPECT_THROW(FromJson<AnimatorController>(Json::parse(
                     R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "animator_test::StageHandler", "x": 1}]}]}]})")),
                 LoadError);
    // This data is well formed, so it loads, and the mistakes come out of Validate. The first
    // transition has two, a missing state and a missing parameter; the second has neither a
    // condition nor an exit time, so nothing could trigger it.
    const auto broken = FromJson<AnimatorController>(Json::parse(R"({"layers": [{"states": [{"name": "A",
        "transitions": [{"destinationState": "B", "conditions": [{"parameter": "Go"}]}, {"destinationState": "A"}]}]}]})"));
    const auto problems = broken.Validate();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("unknown state \"B\""), std::string::npos);
    EXPECT_NE(problems[1].find("unknown parameter \"Go\""), std::string::npos);
    EXPECT_NE(problems[2].find("never taken"), std::string::npos);
}

TEST(AnimatorHash, IsCrc32OfTheName) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // 0xCBF43926 is the standard CRC-32 check value for these nine digits. The cast is needed
    // because the top bit is set, which makes the signed hash negative.
    EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926u);
}

using Animations = testing_support::EngineFixture;

TEST_F(Animations, ClipPlaysForItsLengthOnGameTime) {
    auto* animation = Make("Tracer")->AddComponent<Animation>();
    animation->AddClip({"fire", 0.1f, WrapMode::Once});
    animation->AddClip({"spin", 0.3f, WrapMode::Loop});
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(animation->Play("fire"));
    // Four frames are 0.08 s of the 0.1 s clip; two more make 0.12 s and end it, since it plays
    // once.
    Step(4);
    EXPECT_TRUE(animation->IsPlaying("fire"));
    Step(2);
    EXPECT_FALSE(animation->isPlaying());
    animation->Play("spin");
    // 50 frames are 1.0 s, three rounds of 0.3 s and about 0.1 s of a fourth, so the time must
    // have wrapped.
    Step(50);
    EXPECT_TRUE(animation->IsPlaying("spin"));
    EXPECT_LT(animation->time(), 0.3f);
}

}  // namespace
