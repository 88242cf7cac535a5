// ImageManageMemoryLifecycle with the sprite asset catalogue (SpriteAssets, AssetCatalogueInitializer).
#include "foundation/common/ImageManageMemoryLifecycle.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/AssetCatalogueInitializer.h"
#include "foundation/common/SpriteAssets.h"
#include "tests/support/EngineFixture.h"

namespace {

using Common::ImageManageMemoryLifecycle;
using Common::SpriteAssets;

// Prepares an inactive object with an image and the lifecycle component, wired to a sprite that
// exists. Each test then drives loading and releasing by switching the object on and off and
// stepping frames.
class ImageManageMemoryLifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Just these two names can be loaded; any other reference, such as Map/Level9 below,
        // fails.
        engine::SpriteCatalogue::Set({"Map/Level1", "Map/Level2"});
        object = engine::RectTransform::CreateObject("MapPicture");
        // The object is switched off before the components are added, so no load starts while the
        // image and the reference are still unset. A test may also change the reference before it
        // activates the object.
        object->SetActive(false);
        image = object->AddComponent<engine::Image>();
        lifecycle = object->AddComponent<ImageManageMemoryLifecycle>();
        lifecycle->image = image;
        lifecycle->spriteReference = "Map/Level1";
    }

    // Plain pointers that the fixture never deletes. After a test destroys the object, none of the
    // three may be used again.
    engine::GameObject* object = nullptr;
    engine::Image* image = nullptr;
    ImageManageMemoryLifecycle* lifecycle = nullptr;
};

TEST_F(ImageManageMemoryLifecycleTest, ShowsTheSpriteOnlyWhileEnabled) {
    object->SetActive(true);
    EXPECT_EQ(image->sprite(), "");  // loading completes on a later frame
    // The load was started by the activation itself, with no frame in between.
    EXPECT_EQ(SpriteAssets::PendingCount(), 1);
    Step(2);
    EXPECT_EQ(image->sprite(), "Map/Level1");
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level1"), 1);

    // Hiding clears the image and gives the reference back within the call, so no Step is needed
    // before the checks.
    object->SetActive(false);
    EXPECT_EQ(image->sprite(), "");
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level1"), 0);

    // The sprite was let go, so showing the object again has to load it afresh, and the count
    // returns to 1 instead of growing.
    object->SetActive(true);
    Step(2);
    EXPECT_EQ(image->sprite(), "Map/Level1");
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level1"), 1);
}

TEST_F(ImageManageMemoryLifecycleTest, ALoadThatCompletesAfterTheImageWasDisabledIsReleasedAtOnce) {
    object->SetActive(true);
    // Switched off while the load is still pending. The load finishes during the steps below, and
    // its reference must be returned then, because no later disable will do it.
    object->SetActive(false);
    Step(2);
    EXPECT_EQ(image->sprite(), "");
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level1"), 0);
    EXPECT_EQ(SpriteAssets::PendingCount(), 0);

    // Hidden and shown again before the first load completed: only the second showing holds the sprite.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    Step(2);
    EXPECT_EQ(image->sprite(), "Map/Level1");
    // Two loads were started and both complete. A count of 2 would mean that the one from the
    // first showing was never given back and would outlive the image.
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level1"), 1);
}

TEST_F(ImageManageMemoryLifecycleTest, ADestroyedComponentNeverHoldsItsSprite) {
    object->SetActive(true);
    // Destroyed with the load in flight. The completion must neither touch the dead component nor
    // leave a reference behind.
    runtime->Destroy(object);
    Step(3);
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level1"), 0);
    EXPECT_EQ(SpriteAssets::PendingCount(), 0);
}

TEST_F(ImageManageMemoryLifecycleTest, AnUnknownSpriteFailsWithAnErrorAndHoldsNothing) {
    lifecycle->spriteReference = "Map/Level9";
    object->SetActive(true);
    Step(2);
    EXPECT_EQ(image->sprite(), "");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Map/Level9"));
    // Failed and finished are separate states: a failed load is done, so code that waits on IsDone
    // does not hang.
    EXPECT_FALSE(lifecycle->Handle().Succeeded());
    EXPECT_TRUE(lifecycle->Handle().IsDone());
    // Hiding after a failed load must not release a reference that was never taken; the count
    // stays at 0.
    object->SetActive(false);
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level9"), 0);
}

TEST_F(ImageManageMemoryLifecycleTest, AnEmptyReferenceLoadsNothing) {
    lifecycle->spriteReference.clear();
    object->SetActive(true);
    EXPECT_EQ(SpriteAssets::PendingCount(), 0);
    // No load was requested, so the handle is invalid, which differs from the failed but valid
    // request above.
    EXPECT_FALSE(lifecycle->Handle().IsValid());
}

TEST_F(ImageManageMemoryLifecycleTest, HoldersOfOneSpriteAreCounted) {
    // An empty callback is allowed. Both loads name the same sprite, yet each gets its own handle
    // and counts as one holder.
    auto first = SpriteAssets::LoadAsync("Map/Level2", {});
    int called = 0;
    auto second = SpriteAssets::LoadAsync("Map/Level2", [&called](const SpriteAssets::Handle& h) {
        ++called;
        EXPECT_TRUE(h.Succeeded());
    });
    Step(2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level2"), 2);
    SpriteAssets::Release(first);
    SpriteAssets::Release(first);  // a second release gives nothing back
    // If releases were counted without regard to the handle, the repeated one would bring this to
    // 0 and take the sprite from the second holder.
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level2"), 1);
    SpriteAssets::Release(second);
    EXPECT_EQ(SpriteAssets::ReferenceCount("Map/Level2"), 0);
}

TEST_F(ImageManageMemoryLifecycleTest, TheStartUpComponentInitialisesTheCatalogueWithoutWaiting) {
    Make("Catalogue")->AddComponent<Common::AssetCatalogueInitializer>();
    // Adding the component changes nothing yet. The first frame starts the initialisation, and it
    // completes during the two frames after that.
    EXPECT_FALSE(SpriteAssets::IsInitialized());
    Step(1);  // starts
    EXPECT_FALSE(SpriteAssets::IsInitialized());
    Step(2);
    EXPECT_TRUE(SpriteAssets::IsInitialized());
}

}  // namespace
