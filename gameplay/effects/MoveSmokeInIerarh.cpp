/*
 * Detaches an object from its parent at creation, so destroying the former parent no longer takes
 * it along.
 */
#include "gameplay/effects/MoveSmokeInIerarh.h"

#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

void MoveSmokeInIerarh::Awake() {
    if (auto* smoke = son.Get()) smoke->transform().SetParent(nullptr, true);
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::MoveSmokeInIerarh, engine::Behaviour, son)
