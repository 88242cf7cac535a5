/*
 * Turns an engine's damage stages into a falling value, effects, fire and a thrust lock, and
 * passes value changes on to the propellers. A stage handler lowers the value, if it does so at
 * all, before the shared effect step, which may report the engine as burning to the engine
 * upgrade. Closing the throttle comes back through a signal connected in Start and ends that fire.
 * The engine registry and the boost factor are shared by all engines. Start needs the paired
 * propeller to be registered already.
 */
#include "aircraft/components/EngineComponent.h"

#include <string>

#include "aircraft/armor/IArmor.h"
#include "aircraft/components/PropellerComponent.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Airplane::Components {

namespace {

using Params::AirplaneTagName;

constexpr float kBoostedEffort = 1.25f;
constexpr int kPropellerTagOffset = 11;  // Engine0 (1) pairs with Propeller0 (12)

struct Statics {
    PartRegistry<EngineComponent> instances;
};

// Built at the first call, so the registry exists whichever source file asks for it first.
Statics& State() {
    static Statics statics;
    return statics;
}

float& Boost() {
    static float boost = 1.0f;
    return boost;
}

PartStaticsReset reset{[] { State() = Statics{}; }};
// The boost outlives a flight; only the static-state reset between runs and tests clears it.
engine::StaticReset boostReset{[] { Boost() = 1.0f; }};

// A range test, so no other part may be numbered between Engine0 and Engine3.
bool IsEngineTag(AirplaneTagName tag) { return tag >= AirplaneTagName::Engine0 && tag <= AirplaneTagName::Engine3; }

}  // namespace

PartRegistry<EngineComponent>& EngineComponent::Instances() { return State().instances; }

float EngineComponent::BoostEffortValue() { return Boost(); }

void EngineComponent::CallBoostEvent(BoostEngineEventType type) {
    // The new factor is stored before the recomputation, so whatever reads BoostEffortValue during
    // it sees the new one.
    Boost() = type == BoostEngineEventType::Enter ? kBoostedEffort : 1.0f;
    PropellerComponent::ValueRewrite();
}

void EngineComponent::Lock() {
    for (EngineComponent* engine : Instances().Items()) {
        if (!engine->ThrustForceLocked()) engine->SetThrustForceLocked(true);
    }
}

void EngineComponent::Awake() {
    // The count is read before Add, so the first engine gets 0 and the second 1.
    _instanceIndex = static_cast<std::int32_t>(Instances().Count());
    Instances().Add(this);
}

void EngineComponent::OnDestroy() {
    // An id of 0 means no connection, as when Start threw or never ran.
    if (throttleHandler_) PartSources::ThrottleChanged().Disconnect(throttleHandler_);
    throttleHandler_ = 0;
    Instances().Remove(this);
}

void EngineComponent::Start() {
    // Both tag checks throw before the base Start and the throttle connection, so an engine
    // without a valid pair never listens to the throttle.
    if (!IsEngineTag(_component_tag))
        throw std::invalid_argument("Can't identify Engine with tag [" + Settings::EnumName(_component_tag) + "]");
    const auto propellerTag = static_cast<AirplaneTagName>(static_cast<int>(_component_tag) + kPropellerTagOffset);
    PropellerComponent* pair = nullptr;
    for (PropellerComponent* propeller : PropellerComponent::Instances().Items()) {
        if (propeller->ComponentTag() == propellerTag) {
            pair = propeller;
            break;
        }
    }
    if (!pair)
        throw std::invalid_argument("Can't identify Propeller with tag [" + Settings::EnumName(propellerTag) + "]");
    _propellerComponent = engine::Ref<PropellerComponent>(pair);

    auto* hub = Controls::Controllers::PlayerAirplane::Hub();
    // Without a hub or an upgrade the record keeps its empty default, and the engine can neither
    // catch fire nor report burning.
    m_engineUpgrade = engine::Ref<Upgrades::EngineUpgrade>(hub ? hub->EngineUpgrade() : nullptr);
    if (auto* upgrade = m_engineUpgrade.Get())
        engineUpgradeData_ = upgrade->GetData(Upgrades::UpgradeSources::CurrentAirplane(), _component_tag);

    BaseComponent::Start();
    engine::Ref<EngineComponent> self(this);
    // The handler holds a Ref and tests it at each call instead of trusting a raw `this` that may
    // be gone.
    throttleHandler_ = PartSources::ThrottleChanged().Connect([self](float throttle) {
        if (EngineComponent* engine = self.Get()) engine->LockEngine(throttle);
    });
}

PropellerComponent* EngineComponent::Propeller() const { return _propellerComponent.Get(); }

// A one-way latch that only BeforeResetState opens again. The flag is set before the propeller is
// told, so a propeller that locks its engine in return is stopped by the first test instead of
// recursing.
void EngineComponent::SetThrustForceLocked(bool value) {
    if (!value || _thrustForceLocked) return;
    _thrustForceLocked = true;
    if (PropellerComponent* propeller = Propeller()) propeller->SetThrustForceLocked(true);
}

// Keeps the lowest value: once less_40 has stored 0.5, a later less_60 with 0.8 returns at once.
// An equal value passes and recomputes the propellers again.
void EngineComponent::SetValue(float value) {
    if (value > _value) return;
    _value = value;
    PropellerComponent::ValueRewrite();
}

bool EngineComponent::IsBurning() const {
    auto* upgrade = m_engineUpgrade.Get();
    // The index test keeps an engine still at -1 from making the upgrade log an error.
    return upgrade && _instanceIndex >= 0 && upgrade->IsOnFire(_instanceIndex);
}

void EngineComponent::StartFire() {
    // A destroyed engine (value 0) shows its effects but never starts burning.
    if (_value <= 0.0f || IsBurning()) return;
    if (auto* upgrade = m_engineUpgrade.Get()) upgrade->SetNewEngineFired(_instanceIndex);
}

void EngineComponent::DestroyFireEffects() {
    for (const auto& effect : _efPrefabs) {
        if (engine::GameObject* object = effect.Get()) engine::Runtime::Current().Destroy(object);
    }
    _efPrefabs.clear();
}

void EngineComponent::LockEngine(float throttle) {
    if (throttle > 0.01f || !IsBurning()) return;
    // Hit points go before the effects are destroyed, so effects recorded during this last hit are
    // removed too.
    if (auto* armor = Armor()) armor->DecreaseHp(armor->Hp());
    if (auto* upgrade = m_engineUpgrade.Get()) upgrade->FreeComponentFromFire(_instanceIndex);
    DestroyFireEffects();
}

void EngineComponent::EffectStep(float chance) {
    const std::int32_t index = LastIndex().Get();
    if (index < 0) return;
    CallTextInfo(index);
    // For a random value spread evenly from 0 to 1, a chance of 0.05 passes about one time in
    // twenty.
    if (chance >= engine::Random::Value()) {
        engine::Ref<EngineComponent> self(this);
        const bool hasEffects = CallFxEffects(index, [self](engine::GameObject& effect) {
            if (EngineComponent* engine = self.Get()) engine->_efPrefabs.emplace_back(&effect);
        });
        if (hasEffects) StartFire();
    }
    AE_HitOnHP& stage = Stage(index);
    if (!stage.IsPrefabLoaded) {
        // Set before the call, so the stage's template is requested once even if the call leads
        // back here. This does not depend on the draw above.
        stage.IsPrefabLoaded = true;
        PrefabLoadCall(stage.prefubinfo);
    }
}

// Over the stages the value goes 1, 0.95, 0.9, 0.8, 0.7, 0.5, then stays at 0.5 from less_30 to
// less_10 while the effect chance keeps rising.
void EngineComponent::less_90() { EffectStep(0.05f); }
void EngineComponent::less_80() {
    SetValue(0.95f);
    EffectStep(0.1f);
}
void EngineComponent::less_70() {
    SetValue(0.9f);
    EffectStep(0.15f);
}
void EngineComponent::less_60() {
    SetValue(0.8f);
    EffectStep(0.2f);
}
void EngineComponent::less_50() {
    SetValue(0.7f);
    EffectStep(0.25f);
}
void EngineComponent::less_40() {
    SetValue(0.5f);
    EffectStep(0.3f);
}
void EngineComponent::less_30() { EffectStep(0.35f); }
void EngineComponent::less_20() { EffectStep(0.4f); }
void EngineComponent::less_10() { EffectStep(0.6f); }
void EngineComponent::full_0() {
    SetValue(0.0f);
    EffectStep(1.1f);
    SetThrustForceLocked(true);
}

void EngineComponent::BeforeResetState() {
    _thrustForceLocked = false;
    DestroyFireEffects();
}

void EngineComponent::AfterResetState() {
    // Written directly, because SetValue refuses to raise a value; the recomputation it would have
    // made therefore follows here.
    _value = 1.0f;
    PropellerComponent::ValueRewrite();
}

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::EngineComponent, Game::Airplane::Components::BaseComponent)
