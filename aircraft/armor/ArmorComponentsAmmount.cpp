/*
 * Checks an airplane's ready counters against the expected numbers, and defines the record's
 * fields for scene data.
 */
#include "aircraft/armor/ArmorComponentsAmmount.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Fight::Armor {

bool ArmorComponentsAmmount::IsReady(std::span<const std::int16_t> numArray) const {
    // The size test comes first, so a short span is never indexed. Overshooting fails too: 3
    // reports against 2 expected is not ready.
    return numArray.size() >= 3 && friendsArmor == numArray[0] && visual == numArray[1] &&
           dmgAffect_components == numArray[2];
}

}  // namespace Game::Fight::Armor

WL_DEFINE_RECORD(Game::Fight::Armor::ArmorComponentsAmmount, friendsArmor, visual, dmgAffect_components)
