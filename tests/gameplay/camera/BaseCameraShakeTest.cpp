/*
 * Checks how camera shakers are found by name and how their shakes move an object over time. The
 * tests attach a shaker to a new object, let the engine run by steps or seconds, and then read the
 * list of running shakes and the object's position. Shakes are worked out only as frames pass, so
 * the engine has to be stepped before anything can be checked.
 */
#include "gameplay/camera/BaseCameraShake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/camera/CameraShaker.h"
#include "gameplay/camera/FixedCameraShaker.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Camera::BaseCameraShake;
using Game::Camera::CameraShaker;
using Game::Camera::FixedCameraShaker;

class CameraShakeTest : public testing_support::EngineFixture {};

TEST_F(CameraShakeTest, ShakersRegisterByNameAndATakenNameGetsASuffix) {
    // The shakers are looked up by object name, so names have to be unique. A later object with a
    // taken name is itself renamed with the next number.
    auto* first = Make("Shaker")->AddComponent<FixedCameraShaker>();
    auto* second = Make("Shaker")->AddComponent<FixedCameraShaker>();
    auto* third = Make("Shaker")->AddComponent<FixedCameraShaker>();
    EXPECT_EQ(first->gameObject().name(), "Shaker");
    EXPECT_EQ(second->gameObject().name(), "Shaker_1");
    EXPECT_EQ(third->gameObject().name(), "Shaker_2");
    EXPECT_EQ(BaseCameraShake::GetInstance("Shaker"), first);
    EXPECT_EQ(BaseCameraShake::GetInstance("Shaker_1"), second);

    runtime->Destroy(&second->gameObject());
    // The destroyed shaker is gone from the lookup after this step. Asking for it then returns
    // null and logs an error, while the others stay registered.
    Step();
    EXPECT_EQ(BaseCameraShake::GetInstance("Shaker_1"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "CameraShake \"Shaker_1\" not found!"));
    EXPECT_EQ(BaseCameraShake::GetInstance("Shaker"), first);
}

TEST_F(CameraShakeTest, TheFixedShakerMovesItsObjectAndDropsAFinishedShake) {
    auto* object = Make("CameraShaker");
    auto* shaker = object->AddComponent<FixedCameraShaker>();
    shaker->ShakeOnce(3.0f, 5.0f, 0.2f, 2.0f);
    // Five steps stay within the fade-in of 0.2 seconds.
    Step(5);
    ASSERT_EQ(shaker->ShakeInstances().size(), 1u);
    EXPECT_TRUE(shaker->ShakeInstances().front().IsFadingIn());
    const glm::vec3 moved = object->transform().localPosition();
    EXPECT_NE(moved, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(moved.x, shaker->PositionShake().x);
    // The default influences: 0.15 of the shake on the position, all of it on the rotation.
    EXPECT_NEAR(shaker->RotationShake().x * 0.15f, shaker->PositionShake().x, 1e-5f);

    // Game time stops: the shake holds.
    engine::Time::set_timeScale(0.0f);
    const float held = shaker->ShakeInstances().front().NormalizedFadeTime();
    Step(20);
    EXPECT_FLOAT_EQ(shaker->ShakeInstances().front().NormalizedFadeTime(), held);
    engine::Time::set_timeScale(1.0f);

    // The fade-in of 0.2 and the fade-out of 2 seconds end after 2.2 seconds. The finished shake
    // is then removed, and the object returns to its starting position.
    Advance(2.3f);
    EXPECT_TRUE(shaker->ShakeInstances().empty());
    EXPECT_EQ(object->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(CameraShakeTest, AKeptInactiveShakeIsSkippedAndAddsNothing) {
    auto* object = Make("CameraShaker");
    auto* shaker = object->AddComponent<FixedCameraShaker>();
    // With both fade times at zero the shake is inactive from the start. It stays in the list only
    // because deletion is turned off below.
    Game::Camera::CameraShakeInstance kept(2.0f, 1.0f, 0.0f, 0.0f);
    kept.DeleteOnInactive = false;
    // With full influence on the position, any contribution of the inactive shake would show up
    // there.
    kept.PositionInfluence = glm::vec3(1.0f);
    shaker->Shake(kept);
    Step(10);
    ASSERT_EQ(shaker->ShakeInstances().size(), 1u);
    EXPECT_EQ(object->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(CameraShakeTest, TheMenuShakerSwaysInOverTenSecondsAndForever) {
    auto* shaker = Make("MenuShaker")->AddComponent<CameraShaker>();
    // The menu shaker adds its own shake once the engine runs, without any call from the test.
    Step();
    ASSERT_EQ(shaker->ShakeInstances().size(), 1u);
    // Five of the ten seconds give a fade of 0.5. The tolerance allows for time passing in whole
    // frames.
    Advance(5.0f);
    EXPECT_NEAR(shaker->ShakeInstances().front().NormalizedFadeTime(), 0.5f, 0.01f);
    // Long after the fade-in the shake is still there at full strength, so it never starts to fade
    // out by itself.
    Advance(60.0f);
    ASSERT_EQ(shaker->ShakeInstances().size(), 1u);
    EXPECT_FLOAT_EQ(shaker->ShakeInstances().front().NormalizedFadeTime(), 1.0f);
    EXPECT_TRUE(std::isfinite(shaker->transform().localPosition().x));
}

}  // namespace
