/*
 * Draws one object from a list and switches it on at start, leaving the others as they are.
 */
#include "gameplay/effects/ChooseRandomFX.h"

#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

engine::GameObject* ChooseRandomFX::GetRandom() const {
    // An empty list has no valid index to draw.
    if (objects.empty()) return nullptr;
    return objects[engine::Random::Range(0, static_cast<int>(objects.size()))].Get();
}

void ChooseRandomFX::Start() {
    if (auto* chosen = GetRandom()) chosen->SetActive(true);
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::ChooseRandomFX, engine::Behaviour, objects)
