/*
 * Checks how stored volumes reach the audio mixers and the volume sliders, and how slider values
 * get back into the record. The SettingsLoaded event divides the behaviour: before it the mixers
 * keep their values and slider pairs wait in a queue, the event applies the volumes and drains the
 * queue, and later pairs are filled at once. Saving goes the other way, but only from sliders that
 * were filled from the record. Disabling the controller ends its subscriptions and empties the
 * queue.
 */
#include "foundation/common/AudioMixerController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Slider.h"
#include "foundation/core/EventManager.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/foundation/common/AudioTestSupport.h"

namespace {

using Common::AudioMixerController;
using Settings::MainSettingsManager;

class AudioMixerControllerTest : public audio_test::AudioFixture {
protected:
    engine::Slider* MakeSlider(const std::string& name, float value) {
        auto* slider = Make(name)->AddComponent<engine::Slider>();
        slider->SetValueWithoutNotify(value);
        return slider;
    }
    static std::size_t LoadedHandlers() {
        return Core::EventManager::HandlerCount(Core::EventType::SettingsLoaded);
    }
};

// The conversion is 20 * log10(volume): 0.5 gives 20 * -0.30103 = -6.0206. Volumes above 1 are
// held at 0 dB, and zero, negative values and NaN all give the floor of -80, the same as 0.0001.
TEST_F(AudioMixerControllerTest, LogValueMapsAVolumeToDecibels) {
    struct Case {
        float volume;
        float decibels;
    };
    const Case cases[] = {{1.0f, 0.0f},        {0.5f, -6.0206f},   {0.1f, -20.0f},
                          {0.0001f, -80.0f},   {0.0f, -80.0f},     {-3.0f, -80.0f},
                          {2.0f, 0.0f},        {std::numeric_limits<float>::quiet_NaN(), -80.0f}};
    for (const auto& c : cases) EXPECT_NEAR(AudioMixerController::LogValue(c.volume), c.decibels, 1e-3f) << c.volume;
}

struct StoredCase {
    float sound, music;
    float soundDb, musicDb;
};

// Joins the audio fixture to gtest's parameter interface, so that one test body runs for each
// stored pair.
class StoredVolumesTest : public AudioMixerControllerTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredVolumesTest, ReachEveryMixerWhenTheRecordsLoad) {
    const auto& c = GetParam();
    // The record has to be in storage before Initialize, which loads it and raises the event.
    StoreVolumes(c.sound, c.music);
    auto* manager = MakeManager();
    MakeController();
    Step(1);  // the controller starts before the records are loaded: nothing to apply yet
    // 5 is the value MakeMixer gives each parameter, so finding it here proves that nothing was
    // written yet.
    EXPECT_FLOAT_EQ(Decibels(sounds, "SoundsVolume"), 5.0f);

    manager->Initialize();  // raises SettingsLoaded
    // Both mixers get both volumes, whatever they are named. Pause belongs to muting, so loading
    // must leave it at 5.
    for (const auto* mixer : {&sounds, &music}) {
        EXPECT_NEAR(Decibels(*mixer, "SoundsVolume"), c.soundDb, 1e-3f);
        EXPECT_NEAR(Decibels(*mixer, "MusicVolume"), c.musicDb, 1e-3f);
        EXPECT_FLOAT_EQ(Decibels(*mixer, "Pause"), 5.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, StoredVolumesTest,
                         testing::Values(StoredCase{1.0f, 0.5f, 0.0f, -6.0206f}, StoredCase{0.0f, 1.0f, -80.0f, 0.0f}));

TEST_F(AudioMixerControllerTest, AControllerStartingAfterTheRecordsLoadedAppliesThemAtOnceAndStillListens) {
    StoreVolumes(0.5f, 0.1f);
    MakeLoadedManager();
    MakeController();
    Step(1);
    EXPECT_NEAR(Decibels(music, "SoundsVolume"), -6.0206f, 1e-3f);
    EXPECT_NEAR(Decibels(music, "MusicVolume"), -20.0f, 1e-3f);

    // Changes the record in memory and raises the event by hand; the mixer only follows if the
    // controller subscribed even though it had already applied the volumes at its start.
    MainSettingsManager::AudioSettings().musicVolume = 1.0f;
    Core::EventManager::RaiseEvent(Core::EventType::SettingsLoaded, {});
    EXPECT_NEAR(Decibels(music, "MusicVolume"), 0.0f, 1e-3f);
}

TEST_F(AudioMixerControllerTest, MuteMovesPauseBetweenSilenceAndFullVolume) {
    auto* controller = MakeController();
    // No frame has run yet, so Mute also has to work on a controller that has not started.
    controller->Mute(true);
    EXPECT_FLOAT_EQ(Decibels(sounds, "Pause"), -80.0f);
    EXPECT_FLOAT_EQ(Decibels(music, "Pause"), -80.0f);
    // Unmuting writes 0 dB and does not bring back the 5 that stood there before muting.
    controller->Mute(false);
    EXPECT_FLOAT_EQ(Decibels(sounds, "Pause"), 0.0f);
}

TEST_F(AudioMixerControllerTest, QueuedPairsAreFilledInOrderWhenTheRecordsLoad) {
    StoreVolumes(0.7f, 0.2f);
    auto* manager = MakeManager();
    MakeController();
    Step(1);
    // 0.3 differs from both stored volumes, so a slider still showing it has not been filled.
    auto* sound1 = MakeSlider("Sound1", 0.3f);
    auto* music1 = MakeSlider("Music1", 0.3f);
    auto* sound2 = MakeSlider("Sound2", 0.3f);
    AudioMixerController::SetUpSliders({sound1, music1});
    // A pair may lack a slider; the null one is skipped and its partner is still filled.
    AudioMixerController::SetUpSliders({sound2, nullptr});
    ASSERT_EQ(AudioMixerController::CashedSliderPair().size(), 2u);
    EXPECT_FLOAT_EQ(sound1->value(), 0.3f);

    manager->Initialize();
    EXPECT_TRUE(AudioMixerController::CashedSliderPair().empty());
    EXPECT_FLOAT_EQ(sound1->value(), 0.7f);
    EXPECT_FLOAT_EQ(music1->value(), 0.2f);
    EXPECT_FLOAT_EQ(sound2->value(), 0.7f);

    // Once the records are loaded a pair is filled as it is queued.
    auto* sound3 = MakeSlider("Sound3", 0.3f);
    auto* music3 = MakeSlider("Music3", 0.3f);
    AudioMixerController::SetUpSliders({sound3, music3});
    EXPECT_FLOAT_EQ(music3->value(), 0.2f);
    EXPECT_TRUE(AudioMixerController::CashedSliderPair().empty());
}

TEST_F(AudioMixerControllerTest, OnlySlidersFilledFromTheRecordAreSavedBack) {
    StoreVolumes(0.7f, 0.2f);
    auto* manager = MakeLoadedManager();
    Step(1);  // the loading's own saves are written
    ASSERT_EQ(manager->QueuedCount(), 0u);
    auto* sound = MakeSlider("Sound", 0.3f);
    auto* musicSlider = MakeSlider("Music", 0.3f);

    // The sliders still hold their starting 0.3, which is not a choice of the player. Saving is
    // refused with a warning, so the stored 0.7 and 0.2 are not overwritten.
    AudioMixerController::SaveValues(*sound, *musicSlider);
    EXPECT_FLOAT_EQ(MainSettingsManager::AudioSettings().soundVolume, 0.7f);
    EXPECT_EQ(manager->QueuedCount(), 0u);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "never set from the saved record"));

    AudioMixerController::SetUpSliders({sound, musicSlider});
    // Having been filled, both sliders may now be saved: the changed one stores 0.4, and the other
    // writes back the 0.2 it was given.
    sound->set_value(0.4f);
    AudioMixerController::SaveValues(*sound, *musicSlider);
    EXPECT_FLOAT_EQ(MainSettingsManager::AudioSettings().soundVolume, 0.4f);
    EXPECT_FLOAT_EQ(MainSettingsManager::AudioSettings().musicVolume, 0.2f);
    // Saving changes the record in memory at once but only queues the write, which reaches storage
    // in the next frame.
    EXPECT_TRUE(manager->IsQueued(typeid(Settings::AudioSettings)));
    Step(1);
    EXPECT_FLOAT_EQ(StoredVolume("soundVolume"), 0.4f);
}

TEST_F(AudioMixerControllerTest, DisablingUnsubscribesEmptiesTheQueueAndUnmutes) {
    // Counting from a baseline keeps handlers that others have subscribed out of the result; the
    // controller itself adds two.
    const std::size_t before = LoadedHandlers();
    auto* controller = MakeController();
    Step(1);
    EXPECT_EQ(LoadedHandlers(), before + 2);

    controller->Mute(true);
    // No records have been loaded in this test, so the pair stays queued until disabling clears
    // it.
    AudioMixerController::SetUpSliders({MakeSlider("Sound", 0.3f), MakeSlider("Music", 0.3f)});
    controller->set_enabled(false);
    EXPECT_EQ(LoadedHandlers(), before);
    EXPECT_TRUE(AudioMixerController::CashedSliderPair().empty());
    EXPECT_FLOAT_EQ(Decibels(sounds, "Pause"), 0.0f);

    // Enabling subscribes both handlers again at once, without waiting for a frame.
    controller->set_enabled(true);
    EXPECT_EQ(LoadedHandlers(), before + 2);
}

TEST_F(AudioMixerControllerTest, ADuplicateControllerLeavesTheQueueAlone) {
    MakeController();
    Step(1);
    auto* duplicate = Make("Second")->AddComponent<AudioMixerController>();
    // The pair is queued while both controllers exist. When the second one goes, its clean-up must
    // not empty the queue that the first still has to serve.
    AudioMixerController::SetUpSliders({MakeSlider("Sound", 0.3f), MakeSlider("Music", 0.3f)});
    Step(1);  // the duplicate removed itself
    EXPECT_EQ(AudioMixerController::CashedSliderPair().size(), 1u);
    (void)duplicate;
}

}  // namespace
