/*
 * Keeps a static list of camera shakers by object name and, for each shaker, a list of running
 * shakes that are summed into its object's local transform. Awake() enters a shaker under a free
 * name, GetInstance() finds it, and OnDestroy() takes it out. The ShakeOnce() and StartShake()
 * overloads all end in Shake(), which stores the instance. Nothing moves until UpdateCall() runs,
 * so it must be called regularly with the elapsed seconds.
 */
#include "gameplay/camera/BaseCameraShake.h"

#include <map>

#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Camera {

namespace {

// A function-local static is built on first use, so it is ready whichever source file's statics
// are initialised first.
std::map<std::string, engine::Ref<BaseCameraShake>>& InstanceList() {
    static std::map<std::string, engine::Ref<BaseCameraShake>> list;
    return list;
}

engine::StaticReset reset{[] { InstanceList().clear(); }};

// A name whose shaker no longer resolves counts as free, so Awake() may reuse it and overwrite the
// stale entry.
bool Taken(const std::string& name) {
    const auto found = InstanceList().find(name);
    return found != InstanceList().end() && found->second.Get();
}

}  // namespace

BaseCameraShake* BaseCameraShake::GetInstance(const std::string& name) {
    const auto found = InstanceList().find(name);
    if (found != InstanceList().end())
        if (auto* shaker = found->second.Get()) return shaker;
    engine::Log::Error("CameraShake \"" + name + "\" not found!");
    return nullptr;
}

void BaseCameraShake::Awake() {
    std::string name = gameObject().name();
    // Each try starts from the unchanged object name: with "Cam" and "Cam_1" taken, the result is
    // "Cam_2", not "Cam_1_1".
    for (int i = 1; Taken(name); ++i) name = gameObject().name() + "_" + std::to_string(i);
    if (name != gameObject().name()) gameObject().set_name(name);
    InstanceList()[name] = engine::Ref<BaseCameraShake>(this);
}

void BaseCameraShake::OnDestroy() {
    const auto found = InstanceList().find(gameObject().name());
    // Compares the pointer so that an entry now held by another shaker survives. The lookup uses
    // the current name, so the object must keep the one Awake() gave it.
    if (found != InstanceList().end() && found->second.Get() == this) InstanceList().erase(found);
}

CameraShakeInstance* BaseCameraShake::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                                float fadeOutTime) {
    return ShakeOnce(magnitude, roughness, fadeInTime, fadeOutTime, DefaultPosInfluence, DefaultRotInfluence);
}

CameraShakeInstance* BaseCameraShake::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                                                glm::vec3 posInfluence, glm::vec3 rotInfluence) {
    CameraShakeInstance shake(magnitude, roughness, fadeInTime, fadeOutTime);
    shake.PositionInfluence = posInfluence;
    shake.RotationInfluence = rotInfluence;
    return Shake(shake);
}

CameraShakeInstance* BaseCameraShake::StartShake(float magnitude, float roughness, float fadeInTime) {
    return StartShake(magnitude, roughness, fadeInTime, DefaultPosInfluence, DefaultRotInfluence);
}

CameraShakeInstance* BaseCameraShake::StartShake(float magnitude, float roughness, float fadeInTime,
                                                 glm::vec3 posInfluence, glm::vec3 rotInfluence) {
    CameraShakeInstance shake(magnitude, roughness);
    shake.PositionInfluence = posInfluence;
    shake.RotationInfluence = rotInfluence;
    shake.StartFadeIn(fadeInTime);
    return Shake(shake);
}

CameraShakeInstance* BaseCameraShake::Shake(CameraShakeInstance instance) {
    // A std::list never moves its elements, so the returned pointer stays good while other shakes
    // are added or erased.
    _cameraShakeInstances.push_back(instance);
    return &_cameraShakeInstances.back();
}

std::vector<CameraShakeInstance> BaseCameraShake::ShakeInstances() const {
    return {_cameraShakeInstances.begin(), _cameraShakeInstances.end()};
}

void BaseCameraShake::UpdateCall(float dt) {
    // The sums restart at zero on each call; otherwise the offsets would pile up from frame to
    // frame.
    _posAddShake = glm::vec3(0.0f);
    _rotAddShake = glm::vec3(0.0f);
    for (auto it = _cameraShakeInstances.begin(); it != _cameraShakeInstances.end();) {
        // Tested before the update, so a shake that fades out during this call is dropped on the
        // next one. With DeleteOnInactive off it stays listed but adds nothing.
        if (!it->Sustained() && it->NormalizedFadeTime() <= 0.0f) {
            if (it->DeleteOnInactive)
                it = _cameraShakeInstances.erase(it);
            else
                ++it;
            continue;
        }
        const glm::vec3 shake = it->UpdateShake(dt);
        _posAddShake += shake * it->PositionInfluence;
        _rotAddShake += shake * it->RotationInfluence;
        ++it;
    }
    // Overwrites the local transform, so with no active shake the object returns to zero position
    // and rotation.
    transform().set_localPosition(_posAddShake);
    transform().set_localEulerAngles(_rotAddShake);
}

}  // namespace Game::Camera

WL_DEFINE_FIELDS(Game::Camera::BaseCameraShake, engine::Behaviour, DefaultPosInfluence, DefaultRotInfluence)
