#pragma once
// The player's control-surface input: the flight stick of the input contract.
#include "aircraft/flight/IWingInput.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Flight {

class UiWingInput : public engine::Behaviour, public IWingInput {
public:
    /// True while a finger holds the stick.
    bool ControlSet() const override;
    /// The stick's unit direction ((1, 0) before the first touch).
    glm::vec2 Direction() const override;

    WL_FIELDS(UiWingInput)
};

}  // namespace Game::Airplane::Flight
