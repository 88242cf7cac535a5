#pragma once
// The numbers of ready reports an airplane hub expects before it wires its airplane (designer data on the hub):
// armors, armor icons and damage-affected parts.
#include <cstdint>
#include <span>

#include "engine/scene/Reflection.h"

namespace Game::Fight::Armor {

struct ArmorComponentsAmmount {
    std::int16_t friendsArmor = 0;
    std::int16_t visual = 0;
    std::int16_t dmgAffect_components = 0;

    /// True when the three counters (armor, icon, part) equal the expected counts exactly; false for fewer than
    /// three counters.
    bool IsReady(std::span<const std::int16_t> numArray) const;

    WL_FIELDS(ArmorComponentsAmmount)
};

}  // namespace Game::Fight::Armor
