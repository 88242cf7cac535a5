/*
 * A Ref keeps returning its object until the frame in which Destroy was called has ended, and
 * reads null from then on.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

using RefTest = testing_support::EngineFixture;

TEST_F(RefTest, ReadsNullOnceTheTargetIsDestroyedAndArrowAssertsInDebugBuilds) {
    Ref<GameObject> ref(Make("Target"));
    Ref<GameObject> never;
    ASSERT_EQ(ref->name(), "Target");
    runtime->Destroy(ref.Get());
    EXPECT_TRUE(ref);  // alive until the end of the frame
    // IsAlive turns false as soon as Destroy is called, a frame earlier than the null test.
    EXPECT_FALSE(ref.IsAlive());
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
#ifdef NDEBUG
    GTEST_SKIP() << "operator-> asserts only in debug builds";
#else
    // The threadsafe style runs the death test in a freshly started process rather than continuing
    // in a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)ref->name(), "target is destroyed or was never set");
    EXPECT_DEATH((void)never->name(), "target is destroyed or was never set");
#endif
}

}  // namespace
