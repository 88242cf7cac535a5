#pragma once
// Reports that a crash stage's template raises: the airplane damaged or crashed, the gear damaged or broken.
#include <cstdint>
#include <vector>

#include "engine/scene/Reflection.h"

namespace Game::Fight::Armor {

struct DamageEffectEvents {
    enum class EventType : std::int32_t { AirplaneDamage = 0, AirplaneCrashed = 1, GearDamaged = 2, GearKilled = 3 };
    WL_NESTED_ENUM(EventType, AirplaneDamage, AirplaneCrashed, GearDamaged, GearKilled)

    std::vector<EventType> events;

    /// Raises the events in order; a value outside the four throws std::out_of_range.
    void SetEvents() const;

    WL_FIELDS(DamageEffectEvents)
};

}  // namespace Game::Fight::Armor
