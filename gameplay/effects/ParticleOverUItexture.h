#pragma once
// Draws particles over the interface: when created it makes a render texture of `imageResolution` (32-bit depth
// buffer), lets `particlesCamera` draw into it and shows it in `targetImage`.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/RawImage.h"

namespace Game::Effects {

class ParticleOverUItexture : public engine::Behaviour {
public:
    static constexpr int kDepthBits = 32;

    /// The camera that draws particles; the one on this object when not set.
    engine::Ref<engine::Camera> particlesCamera;
    /// Pixels.
    glm::ivec2 imageResolution{256, 256};
    engine::Ref<engine::RawImage> targetImage;

    WL_FIELDS(ParticleOverUItexture)

protected:
    void Awake() override;
};

}  // namespace Game::Effects
