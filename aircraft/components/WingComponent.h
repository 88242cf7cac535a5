#pragma once
// A wing of the player's airplane: its damage scales the force of the airplane's fixed surfaces.
//
// Each wing's value starts at 1 and only falls (a stage never raises it); `AirfoilLiftValue` is the mean over the
// registered wings, read by the flight model for the force of the fixed surfaces. A repair returns the value to 1
// before the stages are reset.
#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/PartRegistry.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class WingComponent : public BaseComponent {
public:
    static PartRegistry<WingComponent>& Instances();
    /// The mean value of the registered parts (1 with none).
    static float AirfoilLiftValue();

    float Value() const { return _value; }
    /// Ignores a value above the current one; otherwise stores it and recomputes the factor.
    void SetValue(float value);

    void less_30();
    void full_0();

    WL_FIELDS(WingComponent)
    WL_METHODS(WingComponent, BaseComponent,
               WL_METHOD(WingComponent, less_30),
               WL_METHOD(WingComponent, full_0))

protected:
    void Awake() override;
    void OnDestroy() override;
    void BeforeResetState() override;

private:
    /// Value 1 and the factor recomputed (the repair; the setter would refuse a rise).
    void RestoreValue();

    float _value = 1.0f;
};

}  // namespace Game::Airplane::Components
