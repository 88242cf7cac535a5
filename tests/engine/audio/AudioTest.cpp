/*
 * Checks the state that the audio and video classes keep, without listening to any output. The
 * mixer is loaded from JSON and holds decibel values by parameter name, a source tracks its clip
 * and one-shots, and a video advances with the frames run by Step and signals each time it reaches
 * its end.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VideoPlayer.h"
#include "tests/support/EngineFixture.h"
#include "engine/scene/FieldCodec.h"

namespace {
using namespace engine;

using Audio = testing_support::EngineFixture;

TEST_F(Audio, MixerKeepsExposedDecibelsFromData) {
    auto mixer = FromJson<AudioMixer>(Json::parse(R"({
        "exposedParameters": [{"name": "SoundsVolume"}, {"name": "Pause", "value": -3}],
        "groups": ["Master", "Master/Sounds"]})"));
    float db = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("Pause", db));
    EXPECT_FLOAT_EQ(db, -3.0f);
    // The value set at run time hides the one from the data, and ClearFloat drops it again, so the
    // reading goes from -80 back to -3.
    EXPECT_TRUE(mixer.SetFloat("Pause", -80.0f));
    ASSERT_TRUE(mixer.GetFloat("Pause", db));
    EXPECT_FLOAT_EQ(db, -80.0f);
    EXPECT_TRUE(mixer.ClearFloat("Pause"));
    ASSERT_TRUE(mixer.GetFloat("Pause", db));
    EXPECT_FLOAT_EQ(db, -3.0f);

    EXPECT_FALSE(mixer.SetFloat("MusicVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", db));
    EXPECT_TRUE(log->Contains(LogType::Warning, "MusicVolume"));
    // The search text matches part of the group path, and the result is the full path.
    EXPECT_EQ(mixer.FindMatchingGroups("Sounds"), std::vector<std::string>{"Master/Sounds"});
}

TEST_F(Audio, SourceAndVideoKeepWhatPlays) {
    auto* object = Make("Click");
    auto* source = object->AddComponent<AudioSource>();  // no clip: nothing plays on enable
    EXPECT_FALSE(source->isPlaying());
    source->clip = "click";
    // Volume is clamped to at most 1, so 3 is stored as 1.
    source->set_volume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->Play();
    source->PlayOneShot("empty_gun", 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // Play does not count as a one-shot, so only the PlayOneShot call is listed.
    ASSERT_EQ(source->recentOneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source->recentOneShots()[0].volume, 0.5f);
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    auto* video = Make("Advert")->AddComponent<VideoPlayer>();
    video->length = 0.1f;
    int ends = 0;
    video->loopPointReached.Connect([&](VideoPlayer&) { ++ends; });
    video->Play();
    // 0.12 s passes the 0.1 s length once, and without looping playback stops there.
    Step(6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(video->isPlaying());
    video->isLooping = true;
    video->Play();  // from the start again
    // 0.22 s passes the end twice, at 0.1 and 0.2 s, which takes ends from 1 to 3 and leaves about
    // 0.02 s on the clock.
    Step(11);
    EXPECT_EQ(ends, 3);
    EXPECT_LT(video->time(), 0.05f);
    EXPECT_TRUE(video->isPlaying());
}

}  // namespace
