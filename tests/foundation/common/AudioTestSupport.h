#pragma once
// Shared set-up of the audio mixer and volume panel tests: mixers exposing the three parameters, a controller, a
// settings manager and the stored volume record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/AssetRef.h"
#include "foundation/common/AudioMixerController.h"
#include "tests/foundation/FoundationFixture.h"

namespace audio_test {

class AudioFixture : public foundation_test::FoundationFixture {
public:
    static engine::AssetRef<engine::AudioMixer> MakeMixer(const std::string& name) {
        auto mixer = std::make_shared<engine::AudioMixer>();
        for (const char* parameter : {"SoundsVolume", "MusicVolume", "Pause"}) {
            engine::AudioMixerParameter exposed;
            exposed.name = parameter;
            exposed.value = 5.0f;  // an unset parameter shows as +5 dB
            mixer->exposedParameters.push_back(exposed);
        }
        return engine::AssetRef<engine::AudioMixer>(name, std::move(mixer));
    }
    static float Decibels(const engine::AssetRef<engine::AudioMixer>& mixer, const std::string& parameter) {
        float value = 0.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
        return value;
    }

    /// A controller with two mixers (not started yet).
    Common::AudioMixerController* MakeController() {
        auto* controller = Make("AudioMixer")->AddComponent<Common::AudioMixerController>();
        controller->audioMixers = {sounds, music};
        return controller;
    }

    /// The stored volume record (with a current version record, so it is read as it is).
    static void StoreVolumes(float sound, float musicVolume) {
        StoreVersion(114);
        Store("AudioSettings", R"({"$type":"Settings.AudioSettings","soundVolume":)" + std::to_string(sound) +
                                   R"(,"musicVolume":)" + std::to_string(musicVolume) + "}");
    }
    static float StoredVolume(const char* member) {
        return StoredDocument("AudioSettings").at(member).get<float>();
    }

    engine::AssetRef<engine::AudioMixer> sounds = MakeMixer("SfxMixer");
    engine::AssetRef<engine::AudioMixer> music = MakeMixer("MusicMixer");
};

}  // namespace audio_test
