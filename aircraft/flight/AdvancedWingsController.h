#pragma once
// The controller of a rotatable surface (elevator): a regulator deflects it so that the airplane's nose turns toward
// the wanted direction, held a little above it; its force is lift only.
#include <memory>

#include "aircraft/flight/IWingForceKoeff.h"
#include "aircraft/flight/IWingsContol.h"
#include "aircraft/flight/PID.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Rigidbody2D;
}

namespace Game::Airplane::Flight {

class AdvancedWingsController : public engine::Behaviour, public IWingsContol {
public:
    AdvancedWingsController();

    /// Degrees from `from` to `to`, counter-clockwise positive; 0 when either is (nearly) zero.
    static float SignedAngle(glm::vec2 from, glm::vec2 to);

    const IWingForceKoeff& ForceAspect() const override { return *forceAspect_; }
    /// Steers toward `direction` while `controlSet`, else toward the last direction received.
    void Rotate(bool controlSet, glm::vec2 direction) override;
    glm::vec3 Force(const WingVelocity& velocity, const WingData& data, WingData::Space::SpaceType type) override;
    void AddForce(glm::vec2 force) override;

    const PID& Regulator() const { return regualtor_; }
    /// 1, or -1 for a mirrored enemy: flips the deflection.
    int DirectionMultiplier() const { return _directionMultiplier; }
    void SetDirectionMultiplier(int value) { _directionMultiplier = value; }
    glm::vec2 OldDirection() const { return _oldDirection; }

    WL_FIELDS(AdvancedWingsController)

protected:
    void Awake() override;
    void Start() override;

private:
    std::unique_ptr<IWingForceKoeff> forceAspect_;
    engine::Ref<engine::Rigidbody2D> airplaneBody_;
    PID regualtor_;
    bool _isBot = true;
    int _directionMultiplier = 1;
    glm::vec2 _oldDirection{1.0f, 0.0f};
};

}  // namespace Game::Airplane::Flight
