#pragma once
// A rudder of the player's airplane: its damage scales the force of the airplane's rotatable surface.
//
// Each rudder's value starts at 1 and only falls (a stage never raises it); `AirfoilLiftValue` is the mean over the
// registered rudders, read by the flight model for the force of the rotatable surface. A repair returns the value
// to 1 before the stages are reset.
#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/PartRegistry.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class RudderComponent : public BaseComponent {
public:
    static PartRegistry<RudderComponent>& Instances();
    /// The mean value of the registered parts (1 with none).
    static float AirfoilLiftValue();

    float Value() const { return _value; }
    /// Ignores a value above the current one; otherwise stores it and recomputes the factor.
    void SetValue(float value);

    void Slide();
    void Slide_less_50();
    void full_0();

    WL_FIELDS(RudderComponent)
    WL_METHODS(RudderComponent, BaseComponent,
               WL_METHOD(RudderComponent, Slide),
               WL_METHOD(RudderComponent, Slide_less_50),
               WL_METHOD(RudderComponent, full_0))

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
