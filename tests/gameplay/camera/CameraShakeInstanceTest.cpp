/*
 * Steps single camera shakes through their life at a fixed 0.02 seconds and checks strength, state
 * and offset. A shake fades in, holds, fades out and ends, and the fade times given to the
 * constructor or to StartFadeIn and StartFadeOut decide which of these stages it passes through.
 * Expected values are step counts turned into fade progress, so they hold for this time step
 * alone. Random is seeded where a test needs a repeatable noise start.
 */
#include "gameplay/camera/CameraShakeInstance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Random.h"

namespace {

using Game::Camera::CameraShakeInstance;
using Game::Camera::CameraShakeState;

constexpr float kShakeDt = 0.02f;

// A fade divided by a zero duration would show up here as infinity or NaN.
bool FiniteShake(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(CameraShakeInstance, AFadingShakeRisesOverItsFadeInThenFallsOverItsFadeOut) {
    engine::Random::InitState(7);
    CameraShakeInstance shake(3.0f, 10.0f, 0.2f, 2.0f);
    EXPECT_EQ(shake.CurrentState(), CameraShakeState::FadingIn);
    EXPECT_FLOAT_EQ(shake.NormalizedFadeTime(), 0.0f);

    // (step after which it is read, fade progress)
    struct Point {
        int step;
        float fade;
        CameraShakeState state;
    };
    // The fade-in of 0.2 s takes 10 steps, so step 5 reads 0.5. The fade-out of 2 s loses 0.01 a
    // step, counted from step 11: step 61 reads 1 - 50 * 0.01 = 0.5 and step 111 reads 0. The
    // tolerance of 0.011 allows for one fade-out step.
    const Point envelope[] = {
        {5, 0.5f, CameraShakeState::FadingIn},   {10, 1.0f, CameraShakeState::Sustained},
        {12, 0.99f, CameraShakeState::FadingOut}, {61, 0.5f, CameraShakeState::FadingOut},
        {111, 0.0f, CameraShakeState::Inactive},  {200, 0.0f, CameraShakeState::Inactive},
    };
    // Carried over from point to point, since all rows read the same shake; the steps in the table
    // must therefore ascend.
    int done = 0;
    for (const Point& point : envelope) {
        for (; done < point.step; ++done) {
            const glm::vec3 offset = shake.UpdateShake(kShakeDt);
            ASSERT_TRUE(FiniteShake(offset));
            ASSERT_GE(shake.NormalizedFadeTime(), 0.0f);
            ASSERT_LE(shake.NormalizedFadeTime(), 1.0f);
            // The noise swings to at most half the magnitude each way, here 1.5.
            ASSERT_LE(std::abs(offset.x), 3.0f * 0.5f + 1e-4f);
        }
        EXPECT_NEAR(shake.NormalizedFadeTime(), point.fade, 0.011f) << "after step " << point.step;
        EXPECT_EQ(shake.CurrentState(), point.state) << "after step " << point.step;
    }
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(shake.UpdateShake(kShakeDt), glm::vec3(0.0f));
}

TEST(CameraShakeInstance, AZeroFadeOutIsInstantAndNeverDividesByZero) {
    // With both fades at zero the shake starts at full strength and already counts as fading out,
    // so a single update ends it.
    CameraShakeInstance shake(4.0f, 5.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(shake.NormalizedFadeTime(), 1.0f);
    EXPECT_TRUE(shake.IsFadingOut());
    const glm::vec3 offset = shake.UpdateShake(kShakeDt);
    EXPECT_TRUE(FiniteShake(offset));
    EXPECT_EQ(offset, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(shake.NormalizedFadeTime(), 0.0f);
    EXPECT_EQ(shake.CurrentState(), CameraShakeState::Inactive);
}

TEST(CameraShakeInstance, ASustainedShakeHoldsFullStrengthUntilItsFadeOut) {
    CameraShakeInstance shake(2.0f, 1.0f);
    shake.StartFadeIn(0.0f);
    for (int i = 0; i < 500; ++i) shake.UpdateShake(kShakeDt);
    EXPECT_EQ(shake.CurrentState(), CameraShakeState::Sustained);
    EXPECT_FLOAT_EQ(shake.NormalizedFadeTime(), 1.0f);

    shake.StartFadeOut(0.5f);
    // 12 steps are 0.24 s of a 0.5 s fade, leaving 1 - 0.48 = 0.52. The next 20 steps run past the
    // end of the fade.
    for (int i = 0; i < 12; ++i) shake.UpdateShake(kShakeDt);
    EXPECT_NEAR(shake.NormalizedFadeTime(), 0.52f, 1e-4f);
    for (int i = 0; i < 20; ++i) shake.UpdateShake(kShakeDt);
    EXPECT_FALSE(shake.IsShaking());

    // Asking an ended shake to fade out again must not revive it.
    shake.StartFadeOut(0.0f);
    EXPECT_EQ(shake.CurrentState(), CameraShakeState::Inactive);
}

TEST(CameraShakeInstance, AFadeInNeverOvershootsAndWithoutFadeOutNeverEnds) {
    CameraShakeInstance slow(1.0f, 0.1f);
    slow.StartFadeIn(10.0f);
    for (int i = 0; i < 250; ++i) slow.UpdateShake(kShakeDt);
    EXPECT_NEAR(slow.NormalizedFadeTime(), 0.5f, 1e-3f);
    // A frame longer than the whole fade-in.
    slow.UpdateShake(30.0f);
    // 30 s against a fade-in of 10 s would add 3 to the progress, so it has to be clamped at 1.
    EXPECT_FLOAT_EQ(slow.NormalizedFadeTime(), 1.0f);

    // A zero fade-out behind a real fade-in means the shake holds, unlike the case where both are
    // zero.
    CameraShakeInstance endless(1.0f, 1.0f, 0.2f, 0.0f);
    for (int i = 0; i < 5000; ++i) endless.UpdateShake(kShakeDt);
    EXPECT_TRUE(endless.IsShaking());
    EXPECT_EQ(endless.CurrentState(), CameraShakeState::Sustained);
    EXPECT_FLOAT_EQ(endless.NormalizedFadeTime(), 1.0f);
}

TEST(CameraShakeInstance, ScalesItsNoiseByMagnitudeAndModifier) {
    // The same seed before each constructor gives both shakes the same noise start, so their
    // offsets differ by the modifier alone.
    engine::Random::InitState(3);
    CameraShakeInstance plain(2.0f, 3.0f, 0.0f, 100.0f);
    engine::Random::InitState(3);
    CameraShakeInstance scaled(2.0f, 3.0f, 0.0f, 100.0f);
    scaled.ScaleMagnitude(2.5f);
    EXPECT_FLOAT_EQ(plain.Tick(), scaled.Tick());
    // The start is a whole number from -100 up to but not including 100; updates then move it by
    // fractions.
    EXPECT_GE(plain.Tick(), -100.0f);
    EXPECT_LT(plain.Tick(), 100.0f);
    EXPECT_EQ(plain.Tick(), std::floor(plain.Tick()));
    for (int i = 0; i < 7; ++i) {
        const glm::vec3 a = plain.UpdateShake(kShakeDt);
        const glm::vec3 b = scaled.UpdateShake(kShakeDt);
        EXPECT_NEAR(b.x, 2.5f * a.x, 1e-5f);
        EXPECT_NEAR(b.z, 2.5f * a.z, 1e-5f);
    }
    EXPECT_GT(plain.Tick(), std::floor(plain.Tick())) << "the noise position moved on";
}

}  // namespace
