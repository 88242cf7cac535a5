/*
 * Forwards to the static component values on each call and stores nothing, so a changed factor
 * counts from the next force computed.
 */
#include "aircraft/flight/IWingForceKoeff.h"

#include "aircraft/components/RudderComponent.h"
#include "aircraft/components/WingComponent.h"

namespace Game::Airplane::Flight {

float MainWingForceKoeff::Value() const { return Components::WingComponent::AirfoilLiftValue(); }

float MainRudderForceKoeff::Value() const { return Components::RudderComponent::AirfoilLiftValue(); }

}  // namespace Game::Airplane::Flight
