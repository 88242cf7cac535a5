#include "aircraft/components/RudderComponent.h"

#include "aircraft/components/SurfaceValue.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {

struct Statics {
    PartRegistry<RudderComponent> instances;
    float factor = 1.0f;
};

Statics& State() {
    static Statics statics;
    return statics;
}

PartStaticsReset reset{[] { State() = Statics{}; }};

}  // namespace

PartRegistry<RudderComponent>& RudderComponent::Instances() { return State().instances; }

float RudderComponent::AirfoilLiftValue() { return State().factor; }

void RudderComponent::SetValue(float value) {
    if (value > _value) return;
    _value = value;
    State().factor = MeanValue(Instances());
}

void RudderComponent::RestoreValue() {
    _value = 1.0f;
    State().factor = MeanValue(Instances());
}

void RudderComponent::Awake() { Instances().Add(this); }

void RudderComponent::OnDestroy() {
    Instances().Remove(this);
    State().factor = MeanValue(Instances());
}

void RudderComponent::Slide() {
    SetValue(Percent());
    LastIndex().Get();  // taken without its effects
}

void RudderComponent::Slide_less_50() {
    SetValue(Percent());
    BaseCall(LastIndex().Get());
}

void RudderComponent::full_0() {
    SetValue(0.0f);
    BaseCall(LastIndex().Get());
}

void RudderComponent::BeforeResetState() { RestoreValue(); }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::RudderComponent, Game::Airplane::Components::BaseComponent)
