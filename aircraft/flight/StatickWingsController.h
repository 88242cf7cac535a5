#pragma once
// The controller of a fixed surface (wing): lift, cubic drag and, unless the launch switches gravitation on, the
// profile lift toward the canopy. It never deflects.
#include <memory>

#include "aircraft/flight/IWingForceKoeff.h"
#include "aircraft/flight/IWingsContol.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Rigidbody2D;
}

namespace Game::Airplane::Flight {

class StatickWingsController : public engine::Behaviour, public IWingsContol {
public:
    StatickWingsController();

    const IWingForceKoeff& ForceAspect() const override { return *forceAspect_; }
    void Rotate(bool, glm::vec2) override {}
    glm::vec3 Force(const WingVelocity& velocity, const WingData& data, WingData::Space::SpaceType type) override;
    void AddForce(glm::vec2 force) override;

    /// False under the `Gravitation` launch modifier: no profile lift.
    bool GravityUse() const { return gravityUse_; }

    WL_FIELDS(StatickWingsController)

protected:
    void Awake() override;
    void Start() override;

private:
    std::unique_ptr<IWingForceKoeff> forceAspect_;
    bool gravityUse_ = true;
    engine::Ref<engine::Rigidbody2D> airplaneBody_;
};

}  // namespace Game::Airplane::Flight
