// SafeArea, SetTargetFPS, ClickSound and DisableObjects.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/ClickSound.h"
#include "foundation/common/DisableObjects.h"
#include "foundation/common/SafeArea.h"
#include "foundation/common/SetTargetFPS.h"
#include "tests/support/EngineFixture.h"

namespace {

class SceneUtilitiesTest : public testing_support::EngineFixture {};

TEST_F(SceneUtilitiesTest, SafeAreaAnchorsTheRectangleToTheSafeAreaWhenCreated) {
    // Resolution and safe area have to be set before the component is added, because the anchors
    // are worked out at that moment.
    engine::Screen::SetResolution(2000, 1000);
    // The area runs from 100 to 1800 of 2000 across and from 50 to 950 of 1000 up, which gives
    // anchors 0.05 to 0.9 and 0.05 to 0.95.
    engine::Screen::set_safeArea(engine::Rect(100.0f, 50.0f, 1700.0f, 900.0f));
    auto* object = engine::RectTransform::CreateObject("SafePanel");
    object->AddComponent<Common::SafeArea>();
    const auto* rect = engine::RectTransform::Of(*object);
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.9f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.95f);

    // Only the creation counts.
    engine::Screen::SetResolution(1000, 1000);
    // Worked out again at the new width, the right anchor would be 1800 / 1000 = 1.8, so an
    // unchanged 0.9 proves that frames do not refresh it.
    Step(2);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*object)->anchorMax().x, 0.9f);
}

TEST_F(SceneUtilitiesTest, SafeAreaWithoutARectangleLogsAnError) {
    Make("Plain")->AddComponent<Common::SafeArea>();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "SafeArea needs a RectTransform on /Plain"));
}

TEST_F(SceneUtilitiesTest, SetTargetFPSSetsTheFrameRateWhenItStarts) {
    Make("Fps")->AddComponent<Common::SetTargetFPS>();
    // Adding the component does not set the rate yet; that happens in the steps that follow.
    EXPECT_NE(engine::Application::TargetFrameRate(), 60);
    Step(2);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

class ClickSoundTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Make("Store");
        source = object->AddComponent<engine::AudioSource>();
        // Keeps the source from playing by itself, so playCount() counts the clicks alone.
        source->playOnAwake = false;
        source->clip = "click";
        click = object->AddComponent<Common::ClickSound>();
        Step(1);  // starts
    }
    engine::AudioSource* source = nullptr;
    Common::ClickSound* click = nullptr;
};

TEST_F(ClickSoundTest, SilentForTheFirstTwoSecondsOfGameTime) {
    // The test never assigns a source: the component has found the one on its own object.
    ASSERT_EQ(click->Click(), source);
    Advance(1.5f);
    click->PlayClick();
    EXPECT_EQ(source->playCount(), 0);
    EXPECT_FALSE(click->Ready());
    // About 2.5 seconds have now passed in all, which is beyond the silent two.
    Advance(1.0f);
    click->PlayClick();
    EXPECT_TRUE(click->Ready());
    EXPECT_EQ(source->playCount(), 1);
    EXPECT_TRUE(click->SendMessage("PlayClick"));  // buttons call it by name
    EXPECT_EQ(source->playCount(), 2);
}

TEST_F(ClickSoundTest, APauseDelaysReadinessAndSwitchingOffDoesNotLoseIt) {
    runtime->SetTimeScale(0.0f);
    // Three seconds pass at time scale zero, so no game time is added and the wait is not over.
    Advance(3.0f);
    EXPECT_FALSE(click->Ready());
    runtime->SetTimeScale(1.0f);
    click->gameObject().SetActive(false);
    // The wait runs out while the object is inactive, and it must count as over once the object is
    // back.
    Advance(2.5f);
    click->gameObject().SetActive(true);
    EXPECT_TRUE(click->Ready());
}

TEST_F(SceneUtilitiesTest, DisableObjectsSwitchesItsObjectsOffEachTimeItIsEnabled) {
    auto* first = Make("First");
    auto* second = Make("Second");
    auto* panel = Make("Panel");
    // The panel is off while the component is added and its list filled, so the first enabling
    // already finds the objects.
    panel->SetActive(false);
    auto* disable = panel->AddComponent<Common::DisableObjects>();
    // The empty entry stands in the middle to show that the objects after it are still reached.
    disable->Objects = {first, nullptr, second};

    panel->SetActive(true);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());

    first->SetActive(true);
    second->SetActive(true);
    // The list now holds a destroyed object as well, which the next enabling has to pass over.
    runtime->DestroyImmediate(second);
    disable->set_enabled(false);
    disable->set_enabled(true);
    EXPECT_FALSE(first->activeSelf());
}

}  // namespace
