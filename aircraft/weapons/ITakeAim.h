#pragma once
// An aim provider: a point a flak gun aims at (the air-defence sight, an intercept prediction, a lead point).
#include <glm/vec3.hpp>

namespace Game::Airplane::Weapons {

class ITakeAim {
public:
    virtual ~ITakeAim() = default;
    /// The aim point, world units.
    virtual glm::vec3 position() const = 0;
    /// Recomputes the aim point.
    virtual void SetPosition() = 0;
};

}  // namespace Game::Airplane::Weapons
