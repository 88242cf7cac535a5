/*
 * Links a camera to an interface image at creation through a render texture that it makes itself.
 */
#include "gameplay/effects/ParticleOverUItexture.h"

#include <memory>

#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

void ParticleOverUItexture::Awake() {
    // The fallback is stored in the field, so later reads find the camera in use.
    if (!particlesCamera.Get()) particlesCamera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    auto texture = std::make_shared<engine::RenderTexture>();
    texture->width = imageResolution.x;
    texture->height = imageResolution.y;
    texture->depth = kDepthBits;
    // Both sides get the same texture object, so the image shows what the camera draws without a
    // copy.
    if (auto* camera = particlesCamera.Get()) camera->targetTexture = texture;
    if (auto* image = targetImage.Get()) image->texture = texture;
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::ParticleOverUItexture, engine::Behaviour, particlesCamera, imageResolution,
                 targetImage)
