/*
 * Checks that the enabler writes its own volume into the audio source beside it once enough game
 * time has run, and that a paused clock does not count.
 */
#include "aircraft/weapons/DelayedAudioEnabler.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "tests/aircraft/weapons/WeaponsFixture.h"

namespace {

class DelayedAudio : public weapons_test::WeaponsFixture {};

TEST_F(DelayedAudio, TheVolumeIsSetTwoSecondsOfGameTimeAfterTheStart) {
    engine::GameObject* gun = SpawnJson("FX/GunSound", R"({"name": "GunSound", "components": [
        {"type": "engine::AudioSource", "volume": 0},
        {"type": "Game::Airplane::Weapons::DelayedAudioEnabler", "volume": 0.6}]})");
    auto* source = gun->GetComponent<engine::AudioSource>();
    Advance(1.9f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    runtime->SetTimeScale(0.0f);  // paused game time holds it back
    Advance(1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    runtime->SetTimeScale(1.0f);
    // Only 1.9 s have counted so far, so 0.2 s more crosses the two-second mark.
    Advance(0.2f);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
}

}  // namespace
