/*
 * Turns raw stick vectors into a unit direction and passes it to subscribers. Initialize connects
 * the joystick's two signals: values go through the dead zone to SetDirection, while the held
 * state is only stored.
 */
#include "gameplay/controls/AirplaneDirectionInput.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/scene/FieldCodec.h"

namespace Game::Controls {

IAirplaneDirectionInput::HandlerId AirplaneDirectionInput::AddDirectionUpdated(DirectionHandler handler) {
    return onDirectionUpdated.Connect(std::move(handler));
}

void AirplaneDirectionInput::RemoveDirectionUpdated(HandlerId id) { onDirectionUpdated.Disconnect(id); }

void AirplaneDirectionInput::Initialize() {
    // Computed once, so a later change of zeroRadius has no effect until Initialize runs again.
    _zeroRadiusSquared = zeroRadius * zeroRadius;
    auto* area = joystick.Get();
    if (!area) return;
    // The handlers hold a checked reference instead of a raw pointer, because the joystick may
    // outlive this object.
    const engine::Ref<AirplaneDirectionInput> self(this);
    area->onValueChanged.Connect([self](glm::vec2 value) {
        if (auto* input = self.Get()) input->OnJoystickValueChanged(value);
    });
    area->onControlSet.Connect([self](bool isSet) {
        if (auto* input = self.Get()) input->_isControlSet = isSet;
    });
}

void AirplaneDirectionInput::OnJoystickValueChanged(glm::vec2 value) {
    const float lengthSquared = glm::dot(value, value);
    // With radius 0.3 the limit is 0.09: (0.2, 0.2) gives 0.08 and is dropped, while (0.3, 0.4)
    // gives 0.25 and becomes (0.6, 0.8).
    if (lengthSquared < _zeroRadiusSquared) return;
    const float length = std::sqrt(lengthSquared);
    // Matters when the dead zone is about zero: a centred stick then gives a zero vector instead
    // of a division by zero.
    SetDirection(length > 0.00001f ? value / length : glm::vec2(0.0f));
}

void AirplaneDirectionInput::ResetState() { SetDirection(glm::vec2(1.0f, 0.0f)); }

void AirplaneDirectionInput::SetDirection(glm::vec2 value) {
    // Stored before the signal, so a handler that reads Direction() gets the new value.
    _direction = value;
    onDirectionUpdated(_direction);
}

}  // namespace Game::Controls

WL_DEFINE_FIELDS(Game::Controls::AirplaneDirectionInput, engine::Behaviour, joystick, zeroRadius)
