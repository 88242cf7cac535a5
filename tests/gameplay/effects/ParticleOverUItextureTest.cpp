/*
 * Enabling the component has to create one render texture that the camera draws into and the image
 * shows. The holder stays inactive until resolution and image are set, since the texture is made
 * from them during activation.
 */
#include "gameplay/effects/ParticleOverUItexture.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using Game::Effects::ParticleOverUItexture;

class ParticleOverUItextureTest : public testing_support::EngineFixture {};

TEST_F(ParticleOverUItextureTest, TheCameraDrawsIntoTheTextureTheImageShows) {
    auto* holder = Make("Particles");
    holder->SetActive(false);
    auto* camera = holder->AddComponent<engine::Camera>();
    auto* image = Make("Image")->AddComponent<engine::RawImage>();
    auto* effect = holder->AddComponent<ParticleOverUItexture>();
    // Unequal sides would expose a swap of width and height.
    effect->imageResolution = {512, 128};
    effect->targetImage = engine::Ref<engine::RawImage>(image);
    holder->SetActive(true);
    ASSERT_NE(camera->targetTexture, nullptr) << "its own camera when none is set";
    // Compares the texture objects themselves, not just their sizes.
    EXPECT_EQ(camera->targetTexture, image->texture);
    EXPECT_EQ(camera->targetTexture->width, 512);
    EXPECT_EQ(camera->targetTexture->height, 128);
    EXPECT_EQ(camera->targetTexture->depth, 32);
}

}  // namespace
