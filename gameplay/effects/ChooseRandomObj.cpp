/*
 * Leaves at most one object of a list active, with a new draw at each enable.
 */
#include "gameplay/effects/ChooseRandomObj.h"

#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

void ChooseRandomObj::OnEnable() {
    if (objects.empty()) return;
    // Switching all off first clears the previous choice, which may be drawn again.
    for (const auto& object : objects)
        if (auto* each = object.Get()) each->SetActive(false);
    if (auto* chosen = objects[engine::Random::Range(0, static_cast<int>(objects.size()))].Get())
        chosen->SetActive(true);
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::ChooseRandomObj, engine::Behaviour, objects)
