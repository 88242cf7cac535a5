#pragma once
// The flight stick as a direction: a stick vector beyond the dead zone sets the wanted direction to its unit vector;
// inside the dead zone (a released stick included) the last direction stays, so the airplane steers on to it.
#include <glm/vec2.hpp>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "gameplay/controls/AreaJoystick.h"
#include "gameplay/controls/IAirplaneDirectionInput.h"

namespace Game::Controls {

class AirplaneDirectionInput : public engine::Behaviour, public IAirplaneDirectionInput {
public:
    engine::Ref<AreaJoystick> joystick;
    /// The dead zone as a fraction of the stick's travel.
    float zeroRadius = 0.3f;

    /// Raised with each new direction.
    engine::Signal<glm::vec2> onDirectionUpdated;

    HandlerId AddDirectionUpdated(DirectionHandler handler) override;
    void RemoveDirectionUpdated(HandlerId id) override;
    bool IsControlSet() const override { return _isControlSet; }
    /// The tutorial's demonstration stick holds the stick while it flies the airplane.
    void SetIsControlSet(bool value) { _isControlSet = value; }
    glm::vec2 Direction() const override { return _direction; }

    /// Squares the dead zone and listens to the stick; called once when the flight controls start.
    void Initialize();
    /// The stick vector (length at most 1); also fed by the tutorial's demonstration stick.
    void OnJoystickValueChanged(glm::vec2 value);
    /// Level flight to the right again.
    void ResetState();

    WL_FIELDS(AirplaneDirectionInput)
    WL_METHODS(AirplaneDirectionInput, engine::Behaviour, WL_METHOD(AirplaneDirectionInput, ResetState))

private:
    void SetDirection(glm::vec2 value);

    float _zeroRadiusSquared = 0.09f;
    bool _isControlSet = false;
    glm::vec2 _direction{1.0f, 0.0f};
};

}  // namespace Game::Controls
