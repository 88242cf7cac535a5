/*
 * Turns propeller damage and engine output into one shared thrust factor. Awake registers each
 * propeller, Start pairs it with an engine and fetches its upgrade curve, and a coroutine computes
 * the factor once the airplane is loaded. After that the stage handlers lower a propeller's value
 * through SetValue, which recomputes the factor over the whole registry. A reset restores the
 * value first and releases the lock afterwards.
 */
#include "aircraft/components/PropellerComponent.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Airplane::Components {

namespace {

using Params::AirplaneTagName;

constexpr int kPropellerTagOffset = 11;  // Propeller0 (12) pairs with Engine0 (1)

struct Statics {
    PartRegistry<PropellerComponent> instances;
    float tractiveEffortValue = 1.0f;
};

Statics& State() {
    static Statics statics;
    return statics;
}

PartStaticsReset reset{[] { State() = Statics{}; }};

bool IsPropellerTag(AirplaneTagName tag) {
    return tag >= AirplaneTagName::Propeller0 && tag <= AirplaneTagName::Propeller3;
}

}  // namespace

PartRegistry<PropellerComponent>& PropellerComponent::Instances() { return State().instances; }

float PropellerComponent::TractiveEffortValue() { return State().tractiveEffortValue; }

void PropellerComponent::ValueRewrite() {
    const auto propellers = Instances().Items();
    // No propellers, no thrust: the average of nothing must not reach the physics as 0/0.
    if (propellers.empty()) {
        State().tractiveEffortValue = 0.0f;
        return;
    }
    float sum = 0.0f;
    // A propeller without an engine adds 0 but still counts in the divisor. With a boost of 1,
    // products of 0.8 and 0.4 give 1.2 / 2 = 0.6; if the second has no engine, the result is 0.8 /
    // 2 = 0.4.
    for (const PropellerComponent* propeller : propellers) {
        const EngineComponent* engine = propeller->EnginePair();
        const float engineForce = engine ? engine->EngineUpgradeData().GetForce(engine->Value()) : 0.0f;
        sum += engineForce * propeller->_propellerUpgradeData.GetValue(propeller->_value);
    }
    State().tractiveEffortValue = EngineComponent::BoostEffortValue() * sum / static_cast<float>(propellers.size());
}

void PropellerComponent::Awake() { Instances().Add(this); }

void PropellerComponent::OnDestroy() { Instances().Remove(this); }

// Needs the engines to be registered already, since the pair is searched in their registry. A
// wrong tag or a missing engine throws before the upgrade is read or the coroutine starts.
void PropellerComponent::Start() {
    if (!IsPropellerTag(_component_tag))
        throw std::invalid_argument("Can't identify Propeller with tag [" + Settings::EnumName(_component_tag) + "]");
    // Relies on both tag groups being numbered in the same order without gaps: tag 13 gives 13 -
    // 11 = 2, the engine after Engine0.
    const auto engineTag = static_cast<AirplaneTagName>(static_cast<int>(_component_tag) - kPropellerTagOffset);
    EngineComponent* pair = nullptr;
    for (EngineComponent* engine : EngineComponent::Instances().Items()) {
        if (engine->ComponentTag() == engineTag) {
            pair = engine;
            break;
        }
    }
    if (!pair) throw std::invalid_argument("Can't identify Engine with tag [" + Settings::EnumName(engineTag) + "]");
    _enginePair = engine::Ref<EngineComponent>(pair);

    auto* hub = Controls::Controllers::PlayerAirplane::Hub();
    // Without a hub or an upgrade the curve record keeps its default.
    propellerUpgrade = engine::Ref<Upgrades::PropellerUpgrade>(hub ? hub->PropellerUpgrade() : nullptr);
    if (auto* upgrade = propellerUpgrade.Get())
        _propellerUpgradeData = upgrade->GetData(Upgrades::UpgradeSources::CurrentAirplane(), _component_tag);
    // The factor depends on other parts' values too, so it is computed after loading rather than
    // here.
    StartCoroutine(RewriteWhenLoaded());
    BaseComponent::Start();
}

engine::Routine PropellerComponent::RewriteWhenLoaded() {
    co_await engine::WaitUntil([] { return Controls::Controllers::PlayerAirplane::IsLoaded(); });
    ValueRewrite();
}

EngineComponent* PropellerComponent::EnginePair() const { return _enginePair.Get(); }

// The value can only fall here, so a late, milder stage cannot undo worse damage. An equal value
// passes and still recomputes the factor.
void PropellerComponent::SetValue(float value) {
    if (value > _value) return;
    _value = value;
    ValueRewrite();
}

void PropellerComponent::SetThrustForceLocked(bool value) {
    if (!value || _thrustForceLocked) return;
    // Set before the calls below, so a nested call returns at the guard.
    _thrustForceLocked = true;
    SetValue(0.0f);
    if (auto* upgrade = propellerUpgrade.Get()) upgrade->SetStopAnimatorState(Instances().IndexOf(this));
    if (EngineComponent* engine = EnginePair()) engine->SetThrustForceLocked(true);
}

float PropellerComponent::SlideValue() const {
    return minKoeff + (maxKoeff - minKoeff) * std::clamp(Percent(), 0.0f, 1.0f);
}

void PropellerComponent::Slide() {
    SetValue(SlideValue());
    // The index is taken but not passed to BaseCall, unlike in the other two handlers.
    LastIndex().Get();
}

void PropellerComponent::Slide_less_50() {
    SetValue(SlideValue());
    BaseCall(LastIndex().Get());
}

void PropellerComponent::full_0() {
    if (!_thrustForceLocked) SetThrustForceLocked(true);
    BaseCall(LastIndex().Get());
}

void PropellerComponent::BeforeResetState() {
    // Written directly because SetValue would refuse to raise the value.
    _value = 1.0f;
    ValueRewrite();
}

void PropellerComponent::AfterResetState() { _thrustForceLocked = false; }

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::PropellerComponent, Game::Airplane::Components::BaseComponent, maxKoeff,
                 minKoeff)
