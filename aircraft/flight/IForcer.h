#pragma once
// The thrust of an airplane: a product of factors along its nose axis.
#include <span>

#include <glm/vec2.hpp>

namespace Game::Airplane::Flight {

class IForcer {
public:
    virtual ~IForcer() = default;
    virtual float Aspect() const = 0;
    /// This tick's factors (valid until the next call).
    virtual std::span<const float> BaseModifiers() = 0;
    /// The product of `factors` (0 for none) times the unit nose axis.
    virtual glm::vec2 Module(std::span<const float> factors) const = 0;
    /// Adds `force` at the centre of mass.
    virtual void AddForce(glm::vec2 force) = 0;
};

}  // namespace Game::Airplane::Flight
