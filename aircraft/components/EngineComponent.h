#pragma once
// An engine of the player's airplane, paired with the propeller of its number (`Engine0` with `Propeller0`, ...).
//
// Its stages lower its health value `Value` (values only fall; each change recomputes the propellers' thrust
// factor) and may set it on fire: the fire is the engine upgrade's, which burns 5 % of the engine's hit points a
// second (truncated, so an engine below 20 hit points burns on without losing any) until they reach 0 or the
// throttle is cut to 0.01 or less, which kills the engine at once. `full_0` sets the value to 0 before its effects,
// so a destroyed engine never starts burning. The thrust lock (the last stage, water, the air-fight clock, or the
// propeller's own lock) takes the paired propeller with it.
#include <cstdint>
#include <deque>

#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/EngineUpgrade.h"
#include "aircraft/components/PartRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class GameObject;
}

namespace Game::Airplane::Components {

class PropellerComponent;

/// What the boost button tells the engines on press and release.
enum class BoostEngineEventType : std::int32_t { Enter = 1, Exit = -1 };
WL_ENUM(BoostEngineEventType, Enter, Exit)

class EngineComponent : public BaseComponent {
public:
    /// The live engines: in creation order until the wiring sorts them by tag.
    static PartRegistry<EngineComponent>& Instances();
    /// 1, or 1.25 while the boost button is held. Not reset at the end of a flight.
    static float BoostEffortValue();
    /// `Enter` boosts, anything else ends the boost; the propellers' factor is recomputed.
    static void CallBoostEvent(BoostEngineEventType type);
    /// Locks every engine not locked yet (and its propeller): the end of the air-fight clock.
    static void Lock();

    bool ThrustForceLocked() const { return _thrustForceLocked; }
    /// Only true has an effect, once: the engine and its propeller are locked.
    void SetThrustForceLocked(bool value);
    /// The engine's health value, 1 down to 0.
    float Value() const { return _value; }
    /// A value above the current one is ignored; otherwise it is stored and the propellers' factor recomputed.
    void SetValue(float value);
    /// This engine's upgrade record (force curve and fuel use), read when the engine starts.
    const Upgrades::EngineUpgradeData& EngineUpgradeData() const { return engineUpgradeData_; }
    /// The paired propeller, or nullptr.
    PropellerComponent* Propeller() const;
    /// The registry size when this engine was created: its entry in the engine upgrade's fire set.
    std::int32_t InstanceIndex() const { return _instanceIndex; }
    /// Whether the engine upgrade has this engine burning.
    bool IsBurning() const;

    /// The throttle handler: at 0.01 or less a burning engine loses all its hit points and stops burning.
    void LockEngine(float throttle);

    // Stage handlers.
    void less_90();
    void less_80();
    void less_70();
    void less_60();
    void less_50();
    void less_40();
    void less_30();
    void less_20();
    void less_10();
    void full_0();

    WL_FIELDS(EngineComponent)
    WL_METHODS(EngineComponent, BaseComponent, WL_METHOD(EngineComponent, less_90), WL_METHOD(EngineComponent, less_80),
               WL_METHOD(EngineComponent, less_70), WL_METHOD(EngineComponent, less_60),
               WL_METHOD(EngineComponent, less_50), WL_METHOD(EngineComponent, less_40),
               WL_METHOD(EngineComponent, less_30), WL_METHOD(EngineComponent, less_20),
               WL_METHOD(EngineComponent, less_10), WL_METHOD(EngineComponent, full_0))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void BeforeResetState() override;
    void AfterResetState() override;

private:
    /// The effect step of a stage handler: the lowest pending stage's text, its effects with probability `chance`
    /// (starting the fire when it has any), its template once.
    void EffectStep(float chance);
    void StartFire();
    void DestroyFireEffects();

    engine::Ref<Upgrades::EngineUpgrade> m_engineUpgrade;
    Upgrades::EngineUpgradeData engineUpgradeData_;
    bool _thrustForceLocked = false;
    float _value = 1.0f;
    engine::Ref<PropellerComponent> _propellerComponent;
    std::deque<engine::Ref<engine::GameObject>> _efPrefabs;
    std::int32_t _instanceIndex = -1;
    engine::Signal<float>::Id throttleHandler_ = 0;
};

}  // namespace Game::Airplane::Components
