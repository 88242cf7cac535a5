/*
 * Zeroes the referenced constant force once at start; with an empty reference it does nothing.
 */
#include "gameplay/effects/DisableHumanForce.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

void DisableHumanForce::Start() {
    if (auto* force = Force.Get()) force->force = glm::vec2(0.0f);
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::DisableHumanForce, engine::Behaviour, Force)
