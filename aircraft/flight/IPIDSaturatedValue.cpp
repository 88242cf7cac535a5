/*
 * Reads the elevator and pilot factors afresh on each call, so a change during flight moves the
 * regulator's cap at its next step.
 */
#include "aircraft/flight/IPIDSaturatedValue.h"

#include "aircraft/components/ElevatorControlComponent.h"
#include "aircraft/components/PilotComponent.h"

namespace Game::Airplane::Flight {

float MainPIDSaturatedValue::Value() const {
    return Components::ElevatorControlComponent::TractiveEffortValue() *
           static_cast<float>(Components::PilotComponent::MainControlValue());
}

}  // namespace Game::Airplane::Flight
