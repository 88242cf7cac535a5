#pragma once
// A propeller of the player's airplane, paired with the engine of its number (`Propeller0` with `Engine0`, ...).
//
// The propellers publish the airplane's thrust factor `TractiveEffortValue`: the boost factor times the average,
// over all registered propellers, of (paired engine's force curve at the engine's value) x (the propeller's curve at
// its own value); 0 with no propellers. Its stages slide the value between `minKoeff` and `maxKoeff` by the
// hit-point fraction; the last one locks it (value 0, its animation stopped, the paired engine locked).
#include <cstdint>

#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/PartRegistry.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class EngineComponent;

class PropellerComponent : public BaseComponent {
public:
    /// The live propellers: in creation order until the wiring sorts them by tag.
    static PartRegistry<PropellerComponent>& Instances();
    /// The thrust factor the forcer multiplies in.
    static float TractiveEffortValue();
    /// Recomputes `TractiveEffortValue`.
    static void ValueRewrite();

    float Value() const { return _value; }
    /// A value above the current one is ignored; otherwise it is stored and the factor recomputed.
    void SetValue(float value);
    bool ThrustForceLocked() const { return _thrustForceLocked; }
    /// Only true has an effect, once: value 0, this propeller's animation stopped, the paired engine locked.
    void SetThrustForceLocked(bool value);
    const Upgrades::PropellerUpgradeData& PropellerUpgradeData() const { return _propellerUpgradeData; }
    /// The paired engine, or nullptr.
    EngineComponent* EnginePair() const;

    // Stage handlers.
    void Slide();
    void Slide_less_50();
    void full_0();

    WL_FIELDS(PropellerComponent)
    WL_METHODS(PropellerComponent, BaseComponent, WL_METHOD(PropellerComponent, Slide),
               WL_METHOD(PropellerComponent, Slide_less_50), WL_METHOD(PropellerComponent, full_0))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void BeforeResetState() override;
    void AfterResetState() override;

private:
    engine::Routine RewriteWhenLoaded();
    float SlideValue() const;

    // Designer fields.
    float maxKoeff = 1.0f;
    float minKoeff = 0.4f;

    engine::Ref<Upgrades::PropellerUpgrade> propellerUpgrade;
    float _value = 1.0f;
    bool _thrustForceLocked = false;
    Upgrades::PropellerUpgradeData _propellerUpgradeData;
    engine::Ref<EngineComponent> _enginePair;
};

}  // namespace Game::Airplane::Components
