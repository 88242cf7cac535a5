#pragma once
// A picture on a canvas that shows a texture directly (a camera's render texture), tinted by `color`.
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    /// Shared with the camera drawing into it; none for an empty image.
    std::shared_ptr<RenderTexture> texture;

    WL_FIELDS(RawImage)
};

}  // namespace engine
