// SoundSettingsPanel, PlayerSettingsPanel and their slider pair, wired to the volume record through the settings
// manager; and the panel's template.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/AudioMixerController.h"
#include "foundation/common/PlayerSettingsPanel.h"
#include "foundation/common/SoundSettingsPanel.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/foundation/common/AudioTestSupport.h"

namespace {

using Common::AudioMixerController;
using Settings::MainSettingsManager;

// Builds panels by hand on top of the audio fixture, whose mixers let a test read what the player
// would hear. Volumes live in three places that the tests compare: the sliders, the loaded record
// and the stored save.
class SettingsPanelsTest : public audio_test::AudioFixture {
protected:
    // Plain pointers into the scene, which owns the objects. The toggle stays null unless
    // MakePanel is asked for one.
    template <typename Panel>
    struct Parts {
        engine::GameObject* object = nullptr;
        Panel* panel = nullptr;
        engine::Slider* sound = nullptr;
        engine::Slider* music = nullptr;
        engine::Toggle* toggle = nullptr;
    };

    /// A hidden panel whose sliders show the designer value 0.3.
    template <typename Panel>
    Parts<Panel> MakePanel(bool withToggle = false) {
        Parts<Panel> parts;
        engine::GameObject* object = Make("Panel");
        // Must come before the panel is added: the panel is then enabled only when a test shows
        // it, with its sliders already assigned.
        object->SetActive(false);
        engine::Slider* sound = Make("Sound", object)->AddComponent<engine::Slider>();
        engine::Slider* musicSlider = Make("Music", object)->AddComponent<engine::Slider>();
        // 0.3 differs from the stored 0.8 and 0.4, so a slider's value tells whether the record
        // has reached it.
        sound->SetValueWithoutNotify(0.3f);
        musicSlider->SetValueWithoutNotify(0.3f);
        Panel* panel = object->AddComponent<Panel>();
        panel->audioSettings.soundSlider = sound;
        panel->audioSettings.musicSlider = musicSlider;
        // For other panel types this branch is dropped at compile time, so withToggle has no
        // effect on them.
        if constexpr (std::is_same_v<Panel, Common::PlayerSettingsPanel>) {
            if (withToggle) {
                parts.toggle = Make("Aim", object)->AddComponent<engine::Toggle>();
                panel->aimActivationToggle = parts.toggle;
            }
        }
        parts.object = object;
        parts.panel = panel;
        parts.sound = sound;
        parts.music = musicSlider;
        return parts;
    }

    /// Loaded records with stored volumes 0.8 and 0.4, and a started controller.
    MainSettingsManager* LoadedScene() {
        // The volumes have to be stored before the manager loads, or it would not find them.
        StoreVolumes(0.8f, 0.4f);
        auto* manager = MakeLoadedManager();
        MakeController();
        Step(1);
        return manager;
    }
    // The pause level of the sounds mixer: -80 dB while a panel is open, 0 dB when it is closed.
    float Pause() const { return Decibels(sounds, "Pause"); }
};

TEST_F(SettingsPanelsTest, AnOpenPanelShowsAndChangesTheVolumesAndClosingStoresThem) {
    auto* manager = LoadedScene();
    auto parts = MakePanel<Common::SoundSettingsPanel>();

    parts.object->SetActive(true);
    // The mute comes from the showing itself and needs no frame.
    EXPECT_FLOAT_EQ(Pause(), -80.0f);
    Step(1);  // starts
    EXPECT_FLOAT_EQ(parts.sound->value(), 0.8f);
    EXPECT_FLOAT_EQ(parts.music->value(), 0.4f);
    // The lower end is not zero because the decibel formula takes a logarithm: 20 * log10(0.0001)
    // = -80, while zero has no finite result.
    EXPECT_FLOAT_EQ(parts.sound->minValue(), 0.0001f);
    EXPECT_FLOAT_EQ(parts.music->maxValue(), 1.0f);

    parts.sound->set_value(0.5f);  // the player drags: heard at once, nothing stored yet
    // 20 * log10(0.5) = -6.0206. The drag goes straight to the mixer, past the record and the save
    // queue.
    EXPECT_NEAR(Decibels(music, "SoundsVolume"), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(MainSettingsManager::AudioSettings().soundVolume, 0.8f);
    EXPECT_EQ(manager->QueuedCount(), 0u);

    // Closing lifts the mute, copies both sliders into the record and queues the record once. The
    // music slider was not moved, so its 0.4 is written back unchanged.
    parts.object->SetActive(false);
    EXPECT_FLOAT_EQ(Pause(), 0.0f);
    EXPECT_FLOAT_EQ(MainSettingsManager::AudioSettings().soundVolume, 0.5f);
    EXPECT_FLOAT_EQ(MainSettingsManager::AudioSettings().musicVolume, 0.4f);
    EXPECT_EQ(manager->QueuedCount(), 1u);
    EXPECT_TRUE(manager->IsQueued(typeid(Settings::AudioSettings)));
    // The queue is written out by the next step; until then the new volume is only in memory.
    Step(1);
    EXPECT_FLOAT_EQ(StoredVolume("soundVolume"), 0.5f);
}

TEST_F(SettingsPanelsTest, APanelOpenedAndClosedBeforeTheRecordsLoadKeepsTheSavedVolumes) {
    StoreVolumes(0.8f, 0.4f);
    // This manager has no records until Initialize is called, so the panel opens with nothing to
    // show.
    auto* manager = MakeManager();
    MakeController();
    Step(1);
    auto parts = MakePanel<Common::SoundSettingsPanel>();
    parts.object->SetActive(true);
    Step(1);
    parts.sound->set_value(0.9f);
    parts.object->SetActive(false);  // nothing loaded to store into: the designer values must not be saved
    EXPECT_FLOAT_EQ(Pause(), 0.0f);

    manager->Initialize();
    // These steps give a save queued by mistake the time to be written; the stored values must
    // still be 0.8 and 0.4 after them.
    Step(2);
    EXPECT_FLOAT_EQ(MainSettingsManager::AudioSettings().soundVolume, 0.8f);
    EXPECT_FLOAT_EQ(StoredVolume("soundVolume"), 0.8f);
    EXPECT_FLOAT_EQ(StoredVolume("musicVolume"), 0.4f);
    // The waiting pair was filled by the load all the same.
    EXPECT_FLOAT_EQ(parts.sound->value(), 0.8f);
}

TEST_F(SettingsPanelsTest, APanelOpenWhenTheRecordsLoadIsFilledAndSavedOnClose) {
    StoreVolumes(0.8f, 0.4f);
    auto* manager = MakeManager();
    MakeController();
    Step(1);
    auto parts = MakePanel<Common::SoundSettingsPanel>();
    parts.object->SetActive(true);
    Step(1);
    // The first showing queued the pair twice: on enable and again on start.
    EXPECT_EQ(AudioMixerController::CashedSliderPair().size(), 2u);
    // With no records loaded, the slider still shows the designer value.
    EXPECT_FLOAT_EQ(parts.sound->value(), 0.3f);

    manager->Initialize();
    // Loading fills the waiting sliders and empties the list within the call, with no step
    // between. The pair listed twice is simply filled twice.
    EXPECT_TRUE(AudioMixerController::CashedSliderPair().empty());
    EXPECT_FLOAT_EQ(parts.sound->value(), 0.8f);
    EXPECT_FLOAT_EQ(parts.music->value(), 0.4f);

    // Once the panel is filled from the record, it saves on closing like one that was opened after
    // the load.
    parts.music->set_value(0.6f);
    parts.object->SetActive(false);
    EXPECT_FLOAT_EQ(MainSettingsManager::AudioSettings().musicVolume, 0.6f);
    EXPECT_TRUE(manager->IsQueued(typeid(Settings::AudioSettings)));
}

TEST_F(SettingsPanelsTest, OpeningAndClosingThePauseMenuMutesRestoresAndQueuesOneVolumeSave) {
    for (const bool withToggle : {false, true}) {
        SCOPED_TRACE(withToggle ? "with an aim switch" : "without an aim switch");
        auto* manager = LoadedScene();
        Step(1);  // the loading's own saves are written
        // The count after closing means something only if the queue is empty before the panel
        // opens.
        ASSERT_EQ(manager->QueuedCount(), 0u);
        auto parts = MakePanel<Common::PlayerSettingsPanel>(withToggle);
        parts.object->SetActive(true);
        Step(1);
        EXPECT_FLOAT_EQ(Pause(), -80.0f);
        EXPECT_FLOAT_EQ(parts.sound->value(), 0.8f);
        parts.object->SetActive(false);
        EXPECT_FLOAT_EQ(Pause(), 0.0f);
        // The aim switch adds no save of its own: opening and closing leaves just the audio record
        // in the queue, with or without it.
        EXPECT_EQ(manager->QueuedCount(), 1u);
        EXPECT_TRUE(manager->IsQueued(typeid(Settings::AudioSettings)));
        // Rebuilds the whole scene for the next round and then makes the two mixers that the
        // checks read. The last round ends with a SetUp too, so the framework's own TearDown finds
        // a live fixture.
        TearDown();
        SetUp();
        sounds = MakeMixer("SfxMixer");
        music = MakeMixer("MusicMixer");
    }
}

TEST_F(SettingsPanelsTest, TheAimSwitchShowsTheStoredFlagSilentlyAndWritesChanges) {
    auto* manager = LoadedScene();
    MainSettingsManager::GameSettings().playerInfo.SetIsAimActive(true);
    // Writes out the save that the changed flag may have queued, so the empty queue checked below
    // speaks for the panel alone.
    Step(1);
    auto parts = MakePanel<Common::PlayerSettingsPanel>(true);
    int raised = 0;
    // Both listeners are attached before the panel opens, so they would catch a notification sent
    // while the switch is being filled.
    parts.toggle->onValueChanged.AddListener([&raised](bool) { ++raised; });
    std::vector<bool> told;
    MainSettingsManager::GameSettings().playerInfo.onAimSetActivate.Connect([&told](bool v) { told.push_back(v); });

    parts.object->SetActive(true);
    Step(1);
    EXPECT_TRUE(parts.toggle->isOn());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(manager->QueuedCount(), 0u);

    // Unlike the silent filling, this setter notifies: the record takes the new flag, its signal
    // fires once with false, and the game settings are queued.
    parts.toggle->set_isOn(false);
    EXPECT_FALSE(MainSettingsManager::GameSettings().playerInfo.IsAimActive());
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_TRUE(manager->IsQueued(typeid(Settings::Game::GameSettings)));
}

TEST_F(SettingsPanelsTest, AnAimSwitchStartedBeforeTheRecordsLoadIsSetWhenTheyDo) {
    StoreVolumes(0.8f, 0.4f);
    auto* manager = MakeManager();
    MakeController();
    Step(1);
    auto parts = MakePanel<Common::PlayerSettingsPanel>(true);
    parts.object->SetActive(true);
    Step(1);
    // The opposite of what the load will bring, so that the switch has to change visibly.
    parts.toggle->SetIsOnWithoutNotify(true);  // shown before anything is known

    manager->Initialize();  // a new player: aim assist off
    EXPECT_FALSE(parts.toggle->isOn());
    // The record now says true and the event is raised a second time, so a panel still listening
    // would switch the toggle on.
    MainSettingsManager::GameSettings().playerInfo.SetIsAimActive(true);
    Core::EventManager::RaiseEvent(Core::EventType::SettingsLoaded, {});
    EXPECT_FALSE(parts.toggle->isOn());  // set once, from the first load
}

TEST_F(SettingsPanelsTest, TheTemplateBuildsACanvasWithAHiddenPanelThatTheCloseButtonHides) {
    auto* manager = LoadedScene();
    const auto original = engine::Resources::Load("UI/SoundSettingsPanel");
    ASSERT_TRUE(original);
    auto* root = engine::Instantiate(original);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<engine::Canvas>(), nullptr);
    auto* panelObject = root->FindChild("Panel");
    ASSERT_NE(panelObject, nullptr);
    // The panel has to start hidden, as being shown is what mutes the sound and fills the sliders.
    EXPECT_FALSE(panelObject->activeSelf());
    auto* panel = panelObject->GetComponent<Common::SoundSettingsPanel>();
    ASSERT_NE(panel, nullptr);
    auto* sound = panel->audioSettings.soundSlider.Get();
    auto* musicSlider = panel->audioSettings.musicSlider.Get();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(musicSlider, nullptr);
    // The names prove that the template's two references are not swapped.
    EXPECT_EQ(sound->gameObject().name(), "SoundSlider");
    EXPECT_EQ(musicSlider->gameObject().name(), "MusicSlider");

    panel->Show();
    EXPECT_FLOAT_EQ(Pause(), -80.0f);
    Step(1);
    EXPECT_FLOAT_EQ(sound->value(), 0.8f);
    EXPECT_FLOAT_EQ(musicSlider->value(), 0.4f);

    auto* close = panelObject->FindChild("Window/CloseButton")->GetComponent<engine::Button>();
    ASSERT_NE(close, nullptr);
    // Goes through the button's own wiring in the template, so it fails if the button is not
    // connected to the panel.
    close->Click();
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_FLOAT_EQ(Pause(), 0.0f);
    EXPECT_TRUE(manager->IsQueued(typeid(Settings::AudioSettings)));
    // Covers the whole path: loading the template, building it, showing it and closing it must log
    // no error.
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

}  // namespace
