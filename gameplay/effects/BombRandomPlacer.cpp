/*
 * Spreads a list of bombs along local x once at start, with a separate random draw for each. Empty
 * references are skipped and the rest are still placed.
 */
#include "gameplay/effects/BombRandomPlacer.h"

#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

void BombRandomPlacer::Start() {
    for (const auto& bomb : bombs) {
        auto* object = bomb.Get();
        if (!object) continue;
        glm::vec3 local = object->transform().localPosition();
        // A draw of 0.5 gives 255 + 80 x 0.5 = 295.
        local.x = kStart + kSpread * engine::Random::Value();
        object->transform().set_localPosition(local);
    }
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::BombRandomPlacer, engine::Behaviour, bombs)
