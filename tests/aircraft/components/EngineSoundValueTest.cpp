/*
 * Spawns an audio source with an engine sound beside it, for a piston engine and a jet at zero and
 * at full throttle. After three steps the volume must have reached the source: 0.2 and 0.9 for the
 * piston engine, 0.1 and 0.5 for the jet. Pitch is read back from the sound, mute from the source.
 */
#include "aircraft/components/EngineSoundValue.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {
using namespace aircraft_test;
using Game::Airplane::Components::EngineSoundValue;

class EngineSound : public AirplaneFixture {};

TEST_F(EngineSound, VolumeFollowsTheThrottleAndTheJetKeepsItsPitch) {
    struct Case {
        bool jet;
        float throttle;
        float volume;
    };
    for (const Case c : {Case{false, 0.0f, 0.2f}, Case{false, 1.0f, 0.9f}, Case{true, 0.0f, 0.1f},
                         Case{true, 1.0f, 0.5f}}) {
        engine::GameObject* object = SpawnJson(
            std::string("Sound") + (c.jet ? "Jet" : "Piston") + std::to_string(c.throttle), std::string(R"({"components": [{"type": "engine::AudioSource"},
                {"type": "Game::Airplane::Components::EngineSoundValue", "b_jet": )") +
                         (c.jet ? "true" : "false") + "}]}");
        throttle = c.throttle;
        Step(3);
        auto* source = object->GetComponent<engine::AudioSource>();
        EXPECT_FLOAT_EQ(source->volume(), c.volume) << c.jet << " " << c.throttle;
        auto* sound = object->GetComponent<EngineSoundValue>();
        sound->SetPitch(1.5f);
        // Asking a jet for 1.5 leaves it at 1, while a piston engine takes the 1.5.
        EXPECT_FLOAT_EQ(sound->Pitch(), c.jet ? 1.0f : 1.5f);
        sound->Mute(true);
        EXPECT_TRUE(source->mute);
        runtime->Destroy(object);
        Step();
    }
}

}  // namespace
