/*
 * Applies one of two effects to scene objects listed in designer data: removal, or a sprite change
 * picked by index. References are resolved at the moment of the call, so entries whose target is
 * gone are skipped.
 */
#include "aircraft/components/TextureOverrideInfo.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

void TextureOverrideInfo::Invoke(OverrideType type, std::int32_t index) const {
    switch (type) {
        case OverrideType::Destroy:
            for (const auto& object : m_destroyInfo.m_objects) {
                if (engine::GameObject* live = object.Get()) engine::Runtime::Current().Destroy(live);
            }
            return;
        case OverrideType::Override:
            // A negative index changes nothing. The check comes first because the casts below
            // would turn -1 into a huge unsigned number.
            if (index < 0) return;
            for (const auto& info : m_overrideInfo.spriteInfos) {
                engine::SpriteRenderer* renderer = info.m_renderer.Get();
                // Each renderer is checked against its own list: with two sprites, index 1 shows
                // the second and index 2 leaves the renderer unchanged.
                if (!renderer || info.sprites.size() <= static_cast<std::size_t>(index)) continue;
                renderer->set_sprite(info.sprites[static_cast<std::size_t>(index)]);
            }
            return;
    }
}

}  // namespace Game::Airplane::Components

WL_DEFINE_RECORD(Game::Airplane::Components::TextureOverrideInfo::OverrideInfo::SpriteInfo, m_renderer, sprites)
WL_DEFINE_RECORD(Game::Airplane::Components::TextureOverrideInfo::OverrideInfo, spriteInfos)
WL_DEFINE_RECORD(Game::Airplane::Components::TextureOverrideInfo::DestroyInfo, m_objects)
WL_DEFINE_RECORD(Game::Airplane::Components::TextureOverrideInfo, b_isUsable, m_overrideInfo, m_destroyInfo)
