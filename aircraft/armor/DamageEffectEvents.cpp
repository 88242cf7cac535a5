/*
 * Turns a stored list of event values into calls, in list order: airplane events go out through
 * CrashSources, gear events change the gear's shared status directly. A value outside the enum
 * ends the list with an exception, but the events before it have already taken effect.
 */
#include "aircraft/armor/DamageEffectEvents.h"

#include <stdexcept>
#include <string>

#include "aircraft/armor/CrashSources.h"
#include "aircraft/components/GearComponent.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Fight::Armor {

void DamageEffectEvents::SetEvents() const {
    using Gear = ::Game::Airplane::Components::GearComponent;
    for (const EventType type : events) {
        switch (type) {
            case EventType::AirplaneDamage:
                CrashSources::DamageAirplane();
                break;
            case EventType::AirplaneCrashed:
                CrashSources::CrashAirplane();
                break;
            case EventType::GearDamaged:
                // Only normal gear becomes damaged; without this check a GearDamaged after a
                // GearKilled would turn killed gear back into merely damaged gear.
                if (Gear::AliveStatus() == Gear::GearAliveStatus::Normal)
                    Gear::SetAliveStatus(Gear::GearAliveStatus::Damaged);
                break;
            case EventType::GearKilled:
                Gear::SetAliveStatus(Gear::GearAliveStatus::Killed);
                break;
            default:
                throw std::out_of_range("Damage effect event " + std::to_string(static_cast<int>(type)) +
                                        " is not one of AirplaneDamage, AirplaneCrashed, GearDamaged, GearKilled");
        }
    }
}

}  // namespace Game::Fight::Armor

WL_DEFINE_RECORD(Game::Fight::Armor::DamageEffectEvents, events)
