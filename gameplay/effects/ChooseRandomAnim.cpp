/*
 * Fires one randomly numbered trigger on the animator of its own object at start, and does nothing
 * without an animator.
 */
#include "gameplay/effects/ChooseRandomAnim.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

void ChooseRandomAnim::Start() {
    // The upper bound is exclusive, so 4 is not drawn.
    const int variant = engine::Random::Range(1, 4);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(std::to_string(variant));
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::ChooseRandomAnim, engine::Behaviour)
