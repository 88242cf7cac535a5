// The intercept prediction: the meeting point of a 55-units-per-second shell and the player's airplane, with its
// guards, and the provider's look-up of the airplane.
#include <cmath>

#include <glm/geometric.hpp>

#include "aircraft/weapons/TakeAim_OnComponentLinear.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Weapons::TakeAim_OnComponentLinear;

TEST(TakeAimOnComponentLinearMath, InterceptTable) {
    struct Case {
        const char* what;
        glm::vec2 ownLocal;
        glm::vec2 velocity;
        glm::vec2 facing;
        glm::vec3 expected;
    };
    const glm::vec3 plane{100.0f, 50.0f, 0.0f};
    // Straight below (k = 0) at 30 units/s, 40 below: A = 2, B = 0, D = -4 (900 - 3025) = 8500,
    // r = sqrt(8500) / 2, tau = 40 / r.
    const float r = std::sqrt(8500.0f) / 2.0f;
    const float lead = 30.0f * 40.0f / r;
    const Case cases[] = {
        {"below, moving right", {0.0f, -40.0f}, {30.0f, 0.0f}, {1.0f, 0.0f}, plane + glm::vec3(lead, 0.0f, 0.0f)},
        {"below, moving left: the lead turns", {0.0f, -40.0f}, {-30.0f, 0.0f}, {1.0f, 0.0f},
         plane - glm::vec3(lead, 0.0f, 0.0f)},
        {"slower than 1 unit/s: the airplane", {0.0f, -40.0f}, {0.9f, 0.3f}, {1.0f, 0.0f}, plane},
        {"faster than the shell: no meeting (D < 0)", {0.0f, -10.0f}, {80.0f, 0.0f}, {1.0f, 0.0f}, plane},
        {"level with the airplane (ly = 0)", {-20.0f, 0.0f}, {30.0f, 0.0f}, {1.0f, 0.0f}, plane},
        {"a zero root (r = 0)", {10.0f, -10.0f}, {55.0f, 0.0f}, {1.0f, 0.0f}, plane},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 got = TakeAim_OnComponentLinear::Intercept(c.ownLocal, plane, c.velocity, c.facing);
        EXPECT_TRUE(std::isfinite(got.x) && std::isfinite(got.y));
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
        EXPECT_EQ(got.z, 0.0f);
    }
}

TEST(TakeAimOnComponentLinearMath, TheLeadMeetsTheShellAtItsSpeed) {
    // From straight below, the shell's path to the airplane's place after tau is 55 x tau long.
    const glm::vec2 velocity{40.0f, 0.0f};
    const float below = 60.0f;
    const glm::vec3 point =
        TakeAim_OnComponentLinear::Intercept({0.0f, -below}, glm::vec3(0.0f), velocity, {1.0f, 0.0f});
    const float tau = point.x / 40.0f;
    // The shell's path from (0, -below) to the airplane's position after tau.
    EXPECT_NEAR(std::hypot(point.x, below) / tau, 55.0f, 0.05f);
}

class TakeAimOnComponentLinearTest : public OrdnanceFixture {};

TEST_F(TakeAimOnComponentLinearTest, WithoutAnAirplaneTheOriginAndWhenSlowTheAirplane) {
    Controllers::PlayerAirplane::SetHub([]() -> Controllers::IPlayerAirplaneHub* { return nullptr; });
    auto* gun = Make("Gun");
    gun->transform().set_position({5.0f, -30.0f, 0.0f});
    auto* aim = gun->AddComponent<TakeAim_OnComponentLinear>();
    Step(3);
    EXPECT_EQ(aim->position(), glm::vec3(0.0f));

    // The airplane appears: the next recomputation finds it; slow, it is aimed at directly.
    engine::Ref<StubHub> hubRef(hub);
    Controllers::PlayerAirplane::SetHub([hubRef]() -> Controllers::IPlayerAirplaneHub* { return hubRef.Get(); });
    airplane->transform().set_position({40.0f, 20.0f, 0.0f});
    body->set_velocity({0.5f, 0.0f});
    Step(2);
    EXPECT_NEAR(aim->position().x, airplane->transform().position().x, 1e-3f);
    EXPECT_NEAR(aim->position().y, 20.0f, 1e-3f);

    // Fast: ahead of the airplane, recomputed every 0.02 s; after Clear the cache is looked up again.
    body->set_velocity({30.0f, 0.0f});
    Step(2);
    EXPECT_GT(aim->position().x, airplane->transform().position().x + 1.0f);
    TakeAim_OnComponentLinear::Clear();
    Controllers::PlayerAirplane::SetHub([]() -> Controllers::IPlayerAirplaneHub* { return nullptr; });
    Step();
    EXPECT_EQ(aim->position(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace aircraft_test
