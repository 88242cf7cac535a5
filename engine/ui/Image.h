#pragma once
// A picture on a canvas: a sprite of the catalogue, tinted by `color`; filled images show `fillAmount` of it.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    WL_NESTED_ENUM(Type, Simple, Sliced, Tiled, Filled)
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    WL_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

    /// In a file's component entry it is read as "imageType": the entry's "type" names the component.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    /// The sprite's catalogue name; empty for none.
    const std::string& sprite() const { return sprite_; }
    /// An unknown name logs an error and leaves the image without a sprite.
    void set_sprite(const std::string& name);

    /// 0..1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float value);

    WL_FIELDS(Image)
    private:

    std::string sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
