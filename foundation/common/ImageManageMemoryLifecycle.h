#pragma once
// Holds the picture of an image only while it is shown: enabling loads the sprite of `spriteReference` through
// the asset catalogue (SpriteAssets) and shows it once loaded; disabling clears the image's sprite and releases
// the sprite. A load still running when the component is disabled is released as soon as it completes, and never
// shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"
#include "foundation/common/SpriteAssets.h"

namespace Common {

class ImageManageMemoryLifecycle : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    /// The sprite's name in the asset catalogue; empty: nothing is loaded.
    std::string spriteReference;

    /// The load of the current showing; empty while disabled.
    const SpriteAssets::Handle& Handle() const { return _handle; }

    WL_FIELDS(ImageManageMemoryLifecycle)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoaded(const SpriteAssets::Handle& handle);

    SpriteAssets::Handle _handle;
};

}  // namespace Common
