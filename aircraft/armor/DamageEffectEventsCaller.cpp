/*
 * Guards a damage event list with a flag, so that repeated calls raise it once.
 */
#include "aircraft/armor/DamageEffectEventsCaller.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Fight::Armor {

void DamageEffectEventsCaller::Process() {
    if (ready_) return;
    // Set before raising, so a nested call or a throw cannot lead to a second round.
    ready_ = true;
    events.SetEvents();
}

}  // namespace Game::Fight::Armor

WL_DEFINE_FIELDS(Game::Fight::Armor::DamageEffectEventsCaller, engine::Behaviour, events)
