#pragma once
// An aim-point provider for guns and flak: the point they turn to and fire at.
#include <glm/vec3.hpp>

namespace Game::Airplane::Weapons {

class ITakeAim {
public:
    virtual ~ITakeAim() = default;
    /// The aim point (world).
    virtual glm::vec3 position() const = 0;
    /// Recomputes the aim point.
    virtual void SetPosition() = 0;
};

}  // namespace Game::Airplane::Weapons
