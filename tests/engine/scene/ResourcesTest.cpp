/*
 * Checks how object templates are loaded, cached and handed out. A synchronous Load returns a
 * shared handle or null with a logged error; LoadAsync delivers through a callback during a later
 * Step. The cache belongs to the current asset folder and runtime, so changing either one makes
 * the next load start afresh.
 */
#include "engine/scene/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "tests/engine/scene/SceneFixture.h"

namespace scene_test {
namespace {

using ::testing::HasSubstr;

class ResourcesTest : public SceneFixture {};

TEST_F(ResourcesTest, ATemplateIsParsedOnceAndStaysOutOfTheScene) {
    auto first = engine::Resources::Load("UI/Button");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Resources::Load("UI/Button"), first);
    EXPECT_EQ(first->name(), "Button");
    EXPECT_EQ(first->path(), "UI/Button");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->objectCount(), 2u);

    // Dormant: never woken, not found by scene queries.
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(runtime->FindObjectsOfType<Probe>(true).empty());
    EXPECT_EQ(engine::GameObject::Find("Button"), nullptr);
    Step(3);
    EXPECT_TRUE(Events().empty());

    // A new asset folder drops the cache.
    engine::AssetFolder::SetRoot(DataRoot() + "/../data");
    EXPECT_FALSE(engine::Resources::IsCached("UI/Button"));
}

// The two failures differ: the first path has the right form but no template behind it, the second
// is refused for its form because it climbs out with "..".
TEST_F(ResourcesTest, AMissingTemplateGivesNothingAndLogsItsPath) {
    EXPECT_EQ(engine::Resources::Load("FX/Nowhere"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "FX/Nowhere"));
    EXPECT_EQ(engine::Resources::Load("../scenes/Menu"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "is not a template path"));
}

TEST_F(ResourcesTest, AsyncLoadsCompleteOnALaterFrame) {
    int calls = 0;
    engine::TemplatePtr loaded;
    engine::Resources::LoadAsync("UI/Button", [&](engine::TemplatePtr t) {
        ++calls;
        loaded = std::move(t);
    });
    // Loads the same template synchronously while the async request is pending; the comparison
    // below shows that both ways yield the same handle.
    engine::TemplatePtr missing = engine::Resources::Load("UI/Button");  // a different request, for comparison
    bool missingCalled = false;
    // A failed load still calls back, with null, so a requester is not left waiting.
    engine::Resources::LoadAsync("UI/Nope", [&](engine::TemplatePtr t) {
        missingCalled = true;
        EXPECT_EQ(t, nullptr);
    });
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loaded, missing);
    EXPECT_TRUE(missingCalled);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "UI/Nope"));

    // Asked during a frame: answered in a later one.
    auto* asker = Make("Asker");
    struct Ask : engine::Behaviour {
        int* answered = nullptr;
        bool asked = false;
        void Update() override {
            // Limits the component to one request, so that answered counts the replies to exactly
            // that one.
            if (asked) return;
            asked = true;
            // Copies the pointer to the counter instead of capturing this, so the callback does
            // not depend on the component.
            engine::Resources::LoadAsync("UI/Button", [count = answered](engine::TemplatePtr) { ++*count; });
        }
    };
    int answered = 0;
    asker->AddComponent<Ask>()->answered = &answered;
    Step();  // Start, Update asks
    EXPECT_EQ(answered, 0);
    Step();
    EXPECT_EQ(answered, 1);
}

TEST_F(ResourcesTest, AnAsyncLoadDoesNotCallBackADestroyedRequester) {
    auto* requester = Make("Requester")->AddComponent<Probe>();
    int called = 0;
    engine::Ref<Probe> ref(requester);
    engine::Resources::LoadAsync(
        "UI/Button",
        [&called, ref](engine::TemplatePtr) {
            ++called;
            ref->id = "touched";  // would be a use after free without the requester check
        },
        engine::Ref<engine::Object>(requester));
    // Destroyed after the request but before the Step that would deliver it. Two frames then pass
    // to show that the callback is dropped, not merely late.
    runtime->Destroy(&requester->gameObject());
    Step(2);
    EXPECT_EQ(called, 0);

    // Without a requester the callback runs regardless; it holds Refs and checks them itself.
    auto* other = Make("Other")->AddComponent<Probe>();
    engine::Ref<Probe> otherRef(other);
    bool sawGone = false;
    engine::Resources::LoadAsync("UI/Button", [&sawGone, otherRef](engine::TemplatePtr t) {
        // True just when the template arrived and the Ref had already turned null.
        sawGone = t != nullptr && otherRef.Get() == nullptr;
    });
    runtime->Destroy(&other->gameObject());
    Step(2);
    EXPECT_TRUE(sawGone);
}

TEST_F(ResourcesTest, ANewRuntimeStartsWithAFreshCache) {
    auto first = engine::Resources::Load("UI/Button");
    ASSERT_NE(first, nullptr);
    // The old runtime has to be gone before the next is built; assigning the new one directly
    // would construct it while the old one still lives.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    auto second = engine::Resources::Load("UI/Button");
    ASSERT_NE(second, nullptr);
    // Because first is still held, its address cannot have been reused, so different pointers
    // prove a second load.
    EXPECT_NE(first, second);
    // The old handle still works in the new run.
    engine::GameObject* copy = engine::Instantiate(*first);
    EXPECT_EQ(copy->name(), "Button");
}

}  // namespace
}  // namespace scene_test
