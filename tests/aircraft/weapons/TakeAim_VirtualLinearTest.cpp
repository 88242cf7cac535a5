// The lead point: its formula, the fall-back at the shell's speed or above, and the provider registry.
#include <cmath>

#include "aircraft/weapons/TakeAim_VirtualLinear.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Weapons::TakeAim_VirtualLinear;

// The shell's speed is 55, whose square is the 3025 in the formula. At speed 30 and height 100, k
// is about 2.17 and the lead about 65 units. At 55 the root is zero and above it the radicand is
// negative, so no lead exists. The row with 40 and 40 has a speed of about 56.6, over the limit
// although neither component is.
TEST(TakeAimVirtualLinearMath, LeadTable) {
    struct Case {
        const char* what;
        glm::vec2 velocity;
        float height;
        glm::vec2 facing;
        bool exists;
        glm::vec2 expected;
    };
    // k = |y| / sqrt(3025 - s^2); the lead is k s sigma R.
    const float k30 = 100.0f / std::sqrt(3025.0f - 900.0f);
    const Case cases[] = {
        {"moving right", {30.0f, 0.0f}, 100.0f, {1.0f, 0.0f}, true, {k30 * 30.0f, 0.0f}},
        {"moving left: sigma -1", {-30.0f, 0.0f}, 100.0f, {1.0f, 0.0f}, true, {-k30 * 30.0f, 0.0f}},
        {"below zero: |y|", {30.0f, 0.0f}, -100.0f, {1.0f, 0.0f}, true, {k30 * 30.0f, 0.0f}},
        {"at rest", {0.0f, 0.0f}, 100.0f, {1.0f, 0.0f}, true, {0.0f, 0.0f}},
        {"at the shell's speed", {55.0f, 0.0f}, 100.0f, {1.0f, 0.0f}, false, {}},
        {"above the shell's speed", {40.0f, 40.0f}, 100.0f, {1.0f, 0.0f}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lead = TakeAim_VirtualLinear::Lead(c.velocity, c.height, c.facing);
        // Asserted, not just expected, because the lines below read the lead; rows without one
        // have no expected point to compare.
        ASSERT_EQ(lead.has_value(), c.exists);
        if (!lead) continue;
        EXPECT_NEAR(lead->x, c.expected.x, 1e-3f);
        EXPECT_NEAR(lead->y, c.expected.y, 1e-3f);
    }
}

class TakeAimVirtualLinearTest : public OrdnanceFixture {
public:
    // Makes a provider 50 units up with its body and Aim child in place before the component is
    // added. Gravity is off, so the height stays fixed and the velocity is the one the test sets.
    TakeAim_VirtualLinear* Provider(const std::string& name) {
        auto* object = Make(name);
        object->transform().set_position({0.0f, 50.0f, 0.0f});
        auto* own = object->AddComponent<engine::Rigidbody2D>();
        own->set_gravityScale(0.0f);
        Make("Aim", object);
        return object->AddComponent<TakeAim_VirtualLinear>();
    }
};

TEST_F(TakeAimVirtualLinearTest, OutOfReachTheAimGoesToTheOriginAndEveryTickRaisesTheErrorWhileTheTimerGoesOn) {
    // The error is raised as an exception on purpose here, so both the fixture and the runtime
    // must let the test go on after it.
    fatalExceptions = false;
    runtime->SetExceptionsFatal(false);
    auto* provider = Provider("Target");
    auto* own = provider->GetComponent<engine::Rigidbody2D>();
    own->set_velocity({30.0f, 0.0f});
    Step(2);
    EXPECT_GT(provider->position().x, provider->transform().position().x);

    own->set_velocity({60.0f, 0.0f});
    Step(3);
    // The aim falls back to the origin itself and does not stay at the last valid lead.
    EXPECT_EQ(provider->position(), glm::vec3(0.0f));
    int raised = 0;
    for (const auto& message : log->Messages())
        if (message.text.find("Missle speed is to low!") != std::string::npos) ++raised;
    // Three steps give at least three messages, which shows that one failure does not end the
    // repeating recomputation.
    EXPECT_GE(raised, 3);

    // Back within reach: the same repeating recomputation places the lead again.
    own->set_velocity({20.0f, 0.0f});
    // At speed 20 and height 50 the lead is about 19.5 units ahead.
    Step(2);
    EXPECT_GT(provider->position().x, provider->transform().position().x);
}

TEST_F(TakeAimVirtualLinearTest, TheLastCreatedIsTheInstanceUntilItGoes) {
    auto* first = Provider("First");
    EXPECT_EQ(TakeAim_VirtualLinear::Instance(), first);
    auto* second = Provider("Second");
    EXPECT_EQ(TakeAim_VirtualLinear::Instance(), second);
    runtime->Destroy(&second->gameObject());
    Step();
    // The instance does not go back to the first provider, although that one is still alive; users
    // have to expect null.
    EXPECT_EQ(TakeAim_VirtualLinear::Instance(), nullptr);
}

}  // namespace
}  // namespace aircraft_test
