// The sound settings panel as the menu scene ships it: opened from the start screen, filled from the saved volumes,
// heard while dragging, stored when closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/driver/UiDriver.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

// Find returns null for this path while the panel is hidden, and the test uses that to tell closed
// from open.
const std::string kPanel = "/SoundSettingsPanel/Panel";

// Puts the menu on copied assets and an in-memory store, so that a test can place saved volumes
// there before the scene loads and inspect them afterwards.
class MenuSettingsPanelTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        app_test::CopyGameAssets(assets.path() / "assets");
        engine::AssetFolder::SetRoot((assets.path() / "assets").string());
        engine::PlayerPrefs::Use(store);
    }
    // Call it only while the panel is open, since the result is dereferenced after a check that
    // does not stop the test.
    engine::Slider& SliderAt(const std::string& name) {
        auto* object = engine::GameObject::Find(kPanel + "/Window/" + name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::Slider>();
    }
    float Mixer(const std::string& parameter) {
        // Starts at 1.0 because the levels expected below are all 0 dB or less, so a value that
        // was not filled in cannot pass.
        float decibels = 1.0f;
        EXPECT_TRUE(engine::DataAssets::Load<engine::AudioMixer>("MainMixer")->GetFloat(parameter, decibels));
        return decibels;
    }

    app_test::ScratchDir assets;
    std::shared_ptr<engine::PreferencesStore> store = std::make_shared<engine::PreferencesStore>();
};

TEST_F(MenuSettingsPanelTest, OpensFromTheStartScreenAndStoresTheVolumesWhenClosed) {
    // Must come before the scene load, as the services read their records in the first frame.
    store->Set("AudioSettings", R"({"$type":"Settings.AudioSettings","soundVolume":0.8,"musicVolume":1.0})");
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu", &error)) << error;
    Step(1);
    EXPECT_EQ(engine::GameObject::Find(kPanel), nullptr) << "hidden until asked for";
    // Volumes are linear and the mixer works in decibels: 0.8 becomes 20 * log10(0.8), about -1.94
    // dB.
    EXPECT_NEAR(Mixer("SoundsVolume"), 20.0f * std::log10(0.8f), 1e-3f);

    ASSERT_TRUE(engine::ClickUiObject("/Canvas/StartScreen/UiContainer/SettingsButton"));
    Step(1);
    ASSERT_NE(engine::GameObject::Find(kPanel), nullptr);
    EXPECT_FLOAT_EQ(SliderAt("SoundSlider").value(), 0.8f);
    // Opening the panel takes the Pause parameter down to -80 dB, and closing it brings the
    // parameter back to 0.
    EXPECT_FLOAT_EQ(Mixer("Pause"), -80.0f);
    EXPECT_NE(engine::DumpUi().find(kPanel + "/Window/MusicSlider Slider"), std::string::npos);

    SliderAt("MusicSlider").set_value(0.5f);  // heard at once, stored only on close
    // Half volume is 20 * log10(0.5), or -6.0206 dB. The settings record still holds 1.0 at this
    // point.
    EXPECT_NEAR(Mixer("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(Settings::MainSettingsManager::AudioSettings().musicVolume, 1.0f);

    ASSERT_TRUE(engine::ClickUiObject(kPanel + "/Window/CloseButton"));
    Step(1);
    EXPECT_EQ(engine::GameObject::Find(kPanel), nullptr);
    EXPECT_FLOAT_EQ(Mixer("Pause"), 0.0f);
    const auto stored = app_test::StoredRecord(nlohmann::json(store->Entries()), "AudioSettings");
    // The untouched sound volume is checked too, because closing must not disturb the slider that
    // was not moved.
    EXPECT_FLOAT_EQ(stored.at("musicVolume").get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(stored.at("soundVolume").get<float>(), 0.8f);
}

}  // namespace
