#pragma once
// A sprite of the catalogue drawn at the object's transform, tinted by `color`, mirrored by the flips.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    /// The sprite's catalogue name; empty for none.
    const std::string& sprite() const { return sprite_; }
    /// An unknown name logs an error and leaves the renderer without a sprite.
    void set_sprite(const std::string& name);

    WL_FIELDS(SpriteRenderer)

private:
    std::string sprite_;
};

}  // namespace engine
