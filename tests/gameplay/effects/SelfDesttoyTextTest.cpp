/*
 * One object gets a delay of half a second and has to vanish between 0.4 s and 0.6 s; the other
 * keeps the default delay and has to remain.
 */
#include "gameplay/effects/SelfDesttoyText.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using Game::Effects::SelfDesttoyText;

class SelfDesttoyTextTest : public testing_support::EngineFixture {};

TEST_F(SelfDesttoyTextTest, RemovesItsObjectAfterTheDelayAndNeverWithZero) {
    auto* timed = Make("Timed");
    timed->AddComponent<SelfDesttoyText>()->t_delay = 0.5f;
    auto* kept = Make("Kept");
    kept->AddComponent<SelfDesttoyText>();
    Advance(0.4f);
    EXPECT_NE(engine::GameObject::Find("Timed"), nullptr);
    Advance(0.2f);
    EXPECT_EQ(engine::GameObject::Find("Timed"), nullptr);
    // Long enough to rule out a merely late removal.
    Advance(30.0f);
    EXPECT_NE(engine::GameObject::Find("Kept"), nullptr);
}

}  // namespace
