/*
 * Turns the part's start into a logged error carrying the object's path, and does no setup. Its
 * death handler only forwards the last index to the base.
 */
#include "aircraft/components/SuspensionDeviceComponent.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

void SuspensionDeviceComponent::Start() { engine::Log::Error(std::string(kNotInUse) + ": " + Path()); }

void SuspensionDeviceComponent::Death() { BaseCall(LastIndex().Get()); }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::SuspensionDeviceComponent, Game::Airplane::Components::BaseComponent,
                 suspensionArmor)
