/*
 * Schedules the removal of its own object at start.
 */
#include "gameplay/effects/SelfDesttoyText.h"

#include "engine/core/Runtime.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

void SelfDesttoyText::Start() {
    // Zero is tested first because it means keep, not remove at once.
    if (t_delay != 0.0f) engine::Runtime::Current().Destroy(&gameObject(), t_delay);
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::SelfDesttoyText, engine::Behaviour, t_delay)
