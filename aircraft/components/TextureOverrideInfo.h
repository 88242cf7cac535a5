#pragma once
// Sprite overrides and debris removal that a destroyed target (or a crash or water effect) applies: `Override`
// switches each listed renderer to its sprite of a given index, `Destroy` removes the listed objects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Game::Airplane::Components {

struct TextureOverrideInfo {
    enum class OverrideType : std::int32_t { Override = 0, Destroy = 1 };
    WL_NESTED_ENUM(OverrideType, Override, Destroy)

    struct OverrideInfo {
        struct SpriteInfo {
            engine::Ref<engine::SpriteRenderer> m_renderer;
            /// Sprite names of the catalogue, by override index.
            std::vector<std::string> sprites;
            WL_FIELDS(SpriteInfo)
        };
        std::vector<SpriteInfo> spriteInfos;
        WL_FIELDS(OverrideInfo)
    };

    struct DestroyInfo {
        std::vector<engine::Ref<engine::GameObject>> m_objects;
        WL_FIELDS(DestroyInfo)
    };

    bool b_isUsable = false;
    OverrideInfo m_overrideInfo;
    DestroyInfo m_destroyInfo;

    bool IsUsable() const { return b_isUsable; }
    /// `Destroy`: destroys every listed object that still exists. `Override`: every renderer that exists and has a
    /// sprite at `index` shows it; entries with fewer sprites are left as they are.
    void Invoke(OverrideType type, std::int32_t index) const;

    WL_FIELDS(TextureOverrideInfo)
};

}  // namespace Game::Airplane::Components
