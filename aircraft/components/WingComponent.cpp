#include "aircraft/components/WingComponent.h"

#include "aircraft/components/SurfaceValue.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {

struct Statics {
    PartRegistry<WingComponent> instances;
    float factor = 1.0f;
};

Statics& State() {
    static Statics statics;
    return statics;
}

PartStaticsReset reset{[] { State() = Statics{}; }};

}  // namespace

PartRegistry<WingComponent>& WingComponent::Instances() { return State().instances; }

float WingComponent::AirfoilLiftValue() { return State().factor; }

void WingComponent::SetValue(float value) {
    if (value > _value) return;
    _value = value;
    State().factor = MeanValue(Instances());
}

void WingComponent::RestoreValue() {
    _value = 1.0f;
    State().factor = MeanValue(Instances());
}

void WingComponent::Awake() { Instances().Add(this); }

void WingComponent::OnDestroy() {
    Instances().Remove(this);
    State().factor = MeanValue(Instances());
}

void WingComponent::less_30() {
    SetValue(0.75f);
    BaseCall(LastIndex().Get());
}

void WingComponent::full_0() {
    SetValue(0.2f);
    BaseCall(LastIndex().Get());
}

void WingComponent::BeforeResetState() { RestoreValue(); }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::WingComponent, Game::Airplane::Components::BaseComponent)
