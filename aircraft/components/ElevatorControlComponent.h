#pragma once
// The elevator control of the player's airplane: its damage caps how far the regulator may deflect the elevator.
//
// The value starts at 1 and only falls (a stage never raises it); `TractiveEffortValue` is the mean over the
// registered elevator controls, read by the elevator regulator as its output cap. A repair returns the value to 1
// after the stages are reset.
#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/PartRegistry.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class ElevatorControlComponent : public BaseComponent {
public:
    static PartRegistry<ElevatorControlComponent>& Instances();
    /// The mean value of the registered parts (1 with none).
    static float TractiveEffortValue();

    float Value() const { return _value; }
    /// Ignores a value above the current one; otherwise stores it and recomputes the factor.
    void SetValue(float value);

    void Slide();
    void Slide_less_50();
    void full_0();

    WL_FIELDS(ElevatorControlComponent)
    WL_METHODS(ElevatorControlComponent, BaseComponent,
               WL_METHOD(ElevatorControlComponent, Slide),
               WL_METHOD(ElevatorControlComponent, Slide_less_50),
               WL_METHOD(ElevatorControlComponent, full_0))

protected:
    void Awake() override;
    void OnDestroy() override;
    void AfterResetState() override;

private:
    /// Value 1 and the factor recomputed (the repair; the setter would refuse a rise).
    void RestoreValue();

    float _value = 1.0f;
};

}  // namespace Game::Airplane::Components
