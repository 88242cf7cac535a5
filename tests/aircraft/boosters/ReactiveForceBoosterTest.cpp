/*
 * Follows one reactive boost from activation to its end by timeout, repair or destruction. The
 * factor is static while the timer belongs to the booster, so the tests read the factor through
 * the class and collect the announced changes in `changes`. Time is advanced to just before and
 * just after the expected end, also with the game paused or slowed.
 */
#include "aircraft/boosters/ReactiveForceBooster.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Boosters::ReactiveForceBooster;

class ReactiveForceBoosterTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        airplane = Make("Airplane");
        auto* object = Make("ReactiveForce", airplane);
        // As in the template: the booster's object is off, so the boost has not started.
        object->SetActive(false);
        booster = object->AddComponent<ReactiveForceBooster>();
        booster->onReactiveForceChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    void TearDown() override {
        // The time scale is global: left at 0 or 0.5 it would carry over into the tests that run
        // next.
        engine::Time::set_timeScale(1.0f);
        EngineFixture::TearDown();
    }

    engine::GameObject* airplane = nullptr;
    ReactiveForceBooster* booster = nullptr;
    std::vector<float> changes;
};

TEST_F(ReactiveForceBoosterTest, BoostsTheThrustFiveTimesForTenSecondsOfGameTime) {
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 1.0f);
    booster->Activate();
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 5.0f);
    EXPECT_EQ(changes, std::vector<float>{5.0f});

    Advance(9.9f);
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 5.0f);
    // 9.9 + 0.2 = 10.1 s, just past the 10 s limit, so the two checks bracket the end of the
    // boost.
    Advance(0.2f);
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 1.0f);
    EXPECT_FALSE(booster->gameObject().activeSelf());
    EXPECT_EQ(changes, (std::vector<float>{5.0f, 1.0f}));
}

TEST_F(ReactiveForceBoosterTest, APauseStretchesTheBoostInRealTime) {
    booster->Activate();
    Advance(4.0f);
    engine::Time::set_timeScale(0.0f);
    Advance(30.0f);  // paused: no game time passes
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 5.0f);
    engine::Time::set_timeScale(1.0f);
    // 4.0 s before the pause plus 5.9 s make 9.9 s of game time; the 30 s in between count for
    // nothing.
    Advance(5.9f);
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 5.0f);
    Advance(0.2f);
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 1.0f);

    // Slow motion stretches it too: 10 s of game time at half speed take 20 s.
    changes.clear();
    booster->Activate();
    engine::Time::set_timeScale(0.5f);
    // 19.8 s at half speed are 9.9 s of game time, and the next 0.4 s add 0.2, which passes 10.
    Advance(19.8f);
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 5.0f);
    Advance(0.4f);
    EXPECT_EQ(changes, (std::vector<float>{5.0f, 1.0f}));
}

TEST_F(ReactiveForceBoosterTest, RepairEndsTheBoostAtOnceAndNoLaterDeactivateRuns) {
    booster->Activate();
    Advance(3.0f);
    EXPECT_TRUE(booster->ResetState());
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 1.0f);
    EXPECT_FALSE(booster->gameObject().activeSelf());

    // A new boost after the repair lasts its full 10 s: the old timer is gone.
    booster->Activate();
    // Cleared after the activation, so that an entry can come only from a boost that ends too
    // early.
    changes.clear();
    // The first boost had 7 s left when it was repaired. A surviving timer would fire within these
    // 9 s and end the second boost.
    Advance(9.0f);
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 5.0f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ReactiveForceBoosterTest, DestroyingTheBoostingObjectRestoresTheFactor) {
    booster->Activate();
    Step();
    // Destroying the airplane takes the booster's child object with it; without a reset on that
    // path the static factor would stay at 5.
    runtime->DestroyImmediate(airplane);
    EXPECT_EQ(ReactiveForceBooster::ReactiveBoostAspect(), 1.0f);
}

}  // namespace
