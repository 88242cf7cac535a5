#include "aircraft/flight/UiWingInput.h"

#include "aircraft/components/PartSources.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Flight {

bool UiWingInput::ControlSet() const { return Components::PartSources::StickHeld(); }

glm::vec2 UiWingInput::Direction() const { return Components::PartSources::StickDirection(); }

}  // namespace Game::Airplane::Flight

WL_DEFINE_FIELDS(Game::Airplane::Flight::UiWingInput, engine::Behaviour)
