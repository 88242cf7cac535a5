#include "foundation/common/ImageManageMemoryLifecycle.h"

#include "engine/core/Ref.h"
#include "foundation/common/AssetCatalogueInitializer.h"
#include "engine/scene/FieldCodec.h"

namespace Common {

void ImageManageMemoryLifecycle::OnEnable() {
    if (spriteReference.empty()) return;
    engine::Ref<ImageManageMemoryLifecycle> self(this);
    _handle = SpriteAssets::LoadAsync(spriteReference, [self](const SpriteAssets::Handle& handle) {
        auto* owner = self.Get();
        // A showing that ended (or a component that has gone) must not keep the sprite.
        if (!owner || !owner->isActiveAndEnabled() || !(owner->_handle == handle)) {
            SpriteAssets::Release(handle);
            return;
        }
        owner->OnLoaded(handle);
    });
}

void ImageManageMemoryLifecycle::OnLoaded(const SpriteAssets::Handle& handle) {
    if (!handle.Succeeded()) return;
    if (auto* target = image.Get()) target->set_sprite(handle.name());
}

void ImageManageMemoryLifecycle::OnDisable() {
    if (!_handle) return;
    if (_handle.Succeeded()) {
        if (auto* target = image.Get()) target->set_sprite("");
    }
    // A load still running is cancelled: it completes without holding the sprite.
    SpriteAssets::Release(_handle);
    _handle = {};
}

}  // namespace Common

WL_DEFINE_FIELDS(Common::AssetCatalogueInitializer, engine::Behaviour)

WL_DEFINE_FIELDS(Common::ImageManageMemoryLifecycle, engine::Behaviour, image, spriteReference)
