#pragma once
// A control surface's controller: its force law and how it deflects.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "aircraft/flight/WingData.h"
#include "aircraft/flight/WingVelocity.h"

namespace Game::Airplane::Flight {

class IWingForceKoeff;

class IWingsContol {
public:
    virtual ~IWingsContol() = default;
    /// The damage scale of this surface's force (owned by the controller).
    virtual const IWingForceKoeff& ForceAspect() const = 0;
    /// One control step toward `direction` (only a rotatable surface deflects).
    virtual void Rotate(bool controlSet, glm::vec2 direction) = 0;
    /// The surface-frame force for the airflow, the surface data and its state.
    virtual glm::vec3 Force(const WingVelocity& velocity, const WingData& data, WingData::Space::SpaceType type) = 0;
    /// Adds the surface-frame `force` to the airplane's body at the surface.
    virtual void AddForce(glm::vec2 force) = 0;
};

}  // namespace Game::Airplane::Flight
