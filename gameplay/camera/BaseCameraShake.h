#pragma once
// A camera shaker on a child object of the camera: it sums its shake instances into its object's local position
// and rotation. Shakers register by their object's name (a taken name gets "_1", "_2", ... and the object is
// renamed to it) so effects find them by name.
//
// Instances are owned by the shaker; the pointers the shake calls return are valid until the shaker drops the
// instance (once it is inactive) or is destroyed, so keep them only within the call.
#include <list>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "gameplay/camera/CameraShakeInstance.h"

namespace Game::Camera {

class BaseCameraShake : public engine::Behaviour {
public:
    /// The registered shaker of that name; otherwise logs an error and gives nullptr.
    static BaseCameraShake* GetInstance(const std::string& name);

    glm::vec3 DefaultPosInfluence{0.15f, 0.15f, 0.15f};
    glm::vec3 DefaultRotInfluence{1.0f, 1.0f, 1.0f};

    /// A fading shake with the default influences (seconds).
    CameraShakeInstance* ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    CameraShakeInstance* ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                                   glm::vec3 posInfluence, glm::vec3 rotInfluence);
    /// A sustained shake that fades in over `fadeInTime` seconds.
    CameraShakeInstance* StartShake(float magnitude, float roughness, float fadeInTime);
    CameraShakeInstance* StartShake(float magnitude, float roughness, float fadeInTime, glm::vec3 posInfluence,
                                    glm::vec3 rotInfluence);
    CameraShakeInstance* Shake(CameraShakeInstance instance);
    /// Copies of the running instances.
    std::vector<CameraShakeInstance> ShakeInstances() const;

    /// Advances every instance by `dt` seconds, drops the finished ones and moves the object.
    void UpdateCall(float dt);

    glm::vec3 PositionShake() const { return _posAddShake; }
    glm::vec3 RotationShake() const { return _rotAddShake; }

    WL_FIELDS(BaseCameraShake)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    glm::vec3 _posAddShake{0.0f};
    glm::vec3 _rotAddShake{0.0f};
    std::list<CameraShakeInstance> _cameraShakeInstances;
};

}  // namespace Game::Camera
