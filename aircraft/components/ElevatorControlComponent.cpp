#include "aircraft/components/ElevatorControlComponent.h"

#include "aircraft/components/SurfaceValue.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {

struct Statics {
    PartRegistry<ElevatorControlComponent> instances;
    float factor = 1.0f;
};

Statics& State() {
    static Statics statics;
    return statics;
}

PartStaticsReset reset{[] { State() = Statics{}; }};

}  // namespace

PartRegistry<ElevatorControlComponent>& ElevatorControlComponent::Instances() { return State().instances; }

float ElevatorControlComponent::TractiveEffortValue() { return State().factor; }

void ElevatorControlComponent::SetValue(float value) {
    if (value > _value) return;
    _value = value;
    State().factor = MeanValue(Instances());
}

void ElevatorControlComponent::RestoreValue() {
    _value = 1.0f;
    State().factor = MeanValue(Instances());
}

void ElevatorControlComponent::Awake() { Instances().Add(this); }

void ElevatorControlComponent::OnDestroy() {
    Instances().Remove(this);
    State().factor = MeanValue(Instances());
}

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

WL_DEFINE_FIELDS(Game::Airplane::Components::ElevatorControlComponent, Game::Airplane::Components::BaseComponent)
