/*
 * Answers each control tick by polling `AirplaneInput` directly; the component keeps no input
 * state of its own.
 */
#include "aircraft/flight/UiWingInput.h"

#include "aircraft/controllers/AirplaneInput.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Flight {

bool UiWingInput::ControlSet() const { return Controls::AirplaneInput::TouchStarted(); }

glm::vec2 UiWingInput::Direction() const { return Controls::AirplaneInput::Direction(); }

}  // namespace Game::Airplane::Flight

WL_DEFINE_FIELDS(Game::Airplane::Flight::UiWingInput, engine::Behaviour)
