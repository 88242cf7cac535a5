#include "aircraft/components/ElevatorControlComponent.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {
PartStaticsReset reset{[] { ElevatorControlComponent::ResetStatics(); }};
}  // namespace

void ElevatorControlComponent::Slide() {
    SetValue(Percent());
    LastIndex().Get();  // taken without its effects
}

void ElevatorControlComponent::Slide_less_50() {
    SetValue(Percent());
    // Unlike the rudder and the propeller, the elevator shows its highest pending stage here.
    BaseCall(LastIndex().GetMax());
}

void ElevatorControlComponent::full_0() {
    // The value stays where the last slide left it.
    BaseCall(LastIndex().Get());
}

void ElevatorControlComponent::AfterResetState() { RestoreValue(); }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::ElevatorControlComponent, SurfacePart<ElevatorControlComponent>)
