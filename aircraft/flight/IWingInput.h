#pragma once
// Where a control surface's wanted flight direction comes from.
#include <glm/vec2.hpp>

namespace Game::Airplane::Flight {

class IWingInput {
public:
    virtual ~IWingInput() = default;
    /// True while control is applied.
    virtual bool ControlSet() const = 0;
    /// The wanted flight direction.
    virtual glm::vec2 Direction() const = 0;
};

}  // namespace Game::Airplane::Flight
