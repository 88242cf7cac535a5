/*
 * Samples two switched-off shots around their switching times, with the first due at 0.5 s and the
 * second at 0.6 s.
 */
#include "gameplay/effects/RifleDelay.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using Game::Effects::RifleDelay;

class RifleDelayTest : public testing_support::EngineFixture {};

TEST_F(RifleDelayTest, SwitchesTheFirstShotOnAfterItsTimeAndTheSecondATenthLater) {
    auto* volley = Make("Volley");
    auto* first = Make("First", volley);
    auto* second = Make("Second", volley);
    first->SetActive(false);
    second->SetActive(false);
    auto* delay = volley->AddComponent<RifleDelay>();
    delay->delay1 = engine::Ref<engine::GameObject>(first);
    delay->delay2 = engine::Ref<engine::GameObject>(second);
    delay->time = 0.5f;
    struct Point {
        float at;
        bool first, second;
    };
    float now = 0.0f;
    // Times count from the start and Advance takes the difference, so the second point advances by
    // 0.06 s. The points lie on both sides of 0.5 and 0.6 to leave room for frame steps.
    for (const Point& p : {Point{0.46f, false, false}, Point{0.52f, true, false}, Point{0.58f, true, false},
                           Point{0.64f, true, true}}) {
        Advance(p.at - now);
        now = p.at;
        EXPECT_EQ(first->activeSelf(), p.first) << p.at;
        EXPECT_EQ(second->activeSelf(), p.second) << p.at;
    }
}

}  // namespace
