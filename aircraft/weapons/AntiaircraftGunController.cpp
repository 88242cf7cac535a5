/*
 * Fires flak shells on a timer and turns the barrel to match. Start finds the shell and marks the
 * gun ready, StartFire opens the cycle, InvFire works out angle and distance, and Fire creates the
 * shell and its effects. The aim point or the fixed fields give the base values, and random
 * scatter is added to either. _isReady holds InvFire back until there is a shell, while _isFiring
 * keeps the cycle from being started twice.
 */
#include "aircraft/weapons/AntiaircraftGunController.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "aircraft/weapons/IMissile.h"
#include "aircraft/weapons/ITakeAim.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace Game::Airplane::Weapons {

namespace {
constexpr float kStartFireDelay = 0.5f;  // seconds of game time
constexpr float kPivotPeriod = 0.02f;

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.y}; }

// Replaces only z, so the pivot keeps its other two local angles.
void SetViewRotation(engine::Transform& transform, float degrees) {
    glm::vec3 euler = transform.localEulerAngles();
    euler.z = degrees;
    transform.set_localEulerAngles(euler);
}

// An empty reference, a failed load or a failed copy creates nothing and raises no error here. The
// copy is switched on explicitly, so its template may be stored switched off.
void CreateSwitchedOn(const engine::TemplateRef& ref, engine::GameObject* parent) {
    if (ref.empty()) return;
    engine::TemplatePtr original = engine::Resources::Load(ref.path());
    if (!original) return;
    if (engine::GameObject* copy = engine::Instantiate(original, parent)) copy->SetActive(true);
}
}  // namespace

// With facing (1, 0) and from (0, 0), a target at (0, 5) gives 90 and one at (0, -5) gives -90.
float AntiaircraftGunController::AimAngle(glm::vec2 facing, glm::vec2 from, glm::vec2 to) {
    return engine::Mathf::SignedAngle(facing, to - from);
}

void AntiaircraftGunController::Start() {
    // The name must be set first, because the shell is looked up by it.
    missileResource.ObjectName = missileName;
    WeaponSources::SetUpMissile(missileResource);
    if (!missileResource.Resource) {
        engine::Log::Error("Flak gun " + Path() + " has no shell \"" + missileResource.ObjectName +
                           "\" among the scene's runtime resources; it does not fire");
        // Leaves _isReady false, so InvFire returns at once even if StartFire is called later.
        return;
    }
    _isReady = true;
    isSingleHit = _shootDeltaTime == 0.0f;
    if (shootOnStart) Invoke("StartFire", kStartFireDelay);
    if (_b_trackTarget && updatePivotRotation) InvokeRepeating(kUpdatePivot, 0.0f, kPivotPeriod);
}

void AntiaircraftGunController::OnEnable() {
    // With shootOnStart this can schedule fire before the gun is ready. If Start schedules it as
    // well, the second StartFire returns on _isFiring.
    if (_isReady || shootOnStart) Invoke("StartFire", kStartFireDelay);
    if (_isReady && _b_trackTarget && updatePivotRotation) InvokeRepeating(kUpdatePivot, 0.0f, kPivotPeriod);
}

void AntiaircraftGunController::OnDisable() { StopFire(); }

// The reference holds a Component, so the interface is cast to one for storage and back on return.
// While nothing is cached, each call searches again, so a provider added later is still found.
ITakeAim* AntiaircraftGunController::takeAim() {
    if (!takeAim_.Get()) {
        if (auto* found = GetComponent<ITakeAim>()) takeAim_ = engine::Ref<engine::Component>(
                dynamic_cast<engine::Component*>(found));
    }
    return dynamic_cast<ITakeAim*>(takeAim_.Get());
}

ITakeAim* AntiaircraftGunController::TrackingAim() {
    ITakeAim* aim = takeAim();
    // UpdatePivot can come here 50 times a second, so the flag keeps the log to one message per
    // gun.
    if (!aim && !aimMissingLogged_) {
        aimMissingLogged_ = true;
        engine::Log::Error("Flak gun " + Path() + " tracks a target but has no aim provider; it fires at its fixed "
                           "angle and distance");
    }
    return aim;
}

engine::Transform* AntiaircraftGunController::Pivot() {
    if (!pivot_.Get())
        if (engine::GameObject* pivot = gameObject().FindChild("Pivot"))
            pivot_ = engine::Ref<engine::Transform>(&pivot->transform());
    return pivot_.Get();
}

void AntiaircraftGunController::StartFire() {
    if (_isFiring) return;
    _isFiring = true;
    // A single-shot gun keeps _isFiring set after its shell, so it fires again only after StopFire
    // and a new StartFire.
    if (isSingleHit) InvFire();
    else InvokeRepeating(kInvFire, 0.0f, _shootDeltaTime);
}

void AntiaircraftGunController::StopFire() {
    if (!_isFiring) return;
    _isFiring = false;
    if (!isSingleHit) CancelInvoke(kInvFire);
}

void AntiaircraftGunController::UpdatePivot() {
    if (!_b_trackTarget) return;
    ITakeAim* aim = TrackingAim();
    engine::Transform* pivot = Pivot();
    if (!aim || !pivot) return;
    // The angle is measured from the gun's own right axis, which is why it is written as a local
    // angle of the child pivot.
    SetViewRotation(*pivot, AimAngle(Flat(transform().right()), Flat(transform().position()), Flat(aim->position())));
}

void AntiaircraftGunController::InvFire() {
    if (!_isReady) return;
    const glm::vec2 from = Flat(transform().position());
    ITakeAim* aim = _b_trackTarget ? TrackingAim() : nullptr;
    float distance = _shooting_distance;
    float angle = baseAngle;
    // For a target 40 units straight along the gun's right axis, the default scatter gives a
    // distance of 40 to 43 and an angle of 1 to 5 degrees. The fixed angle of 90 likewise becomes
    // 91 to 95: the default scatter is added to one side, not centred.
    if (aim) {
        const glm::vec2 to = Flat(aim->position());
        distance = glm::length(to - from);
        angle = AimAngle(Flat(transform().right()), from, to);
    }
    distance += engine::Random::Range(dispersionLength.x, dispersionLength.y);
    angle += engine::Random::Range(dispersionAngle.x, dispersionAngle.y);
    Fire(MissileData{_global_showTrack, from, angle, distance});
}

void AntiaircraftGunController::Fire(MissileData missile) {
    // Uses the angle with its scatter already added, so the barrel points where this shell was
    // ordered to go.
    if (engine::Transform* pivot = Pivot()) SetViewRotation(*pivot, missile.Angle);
    // Fire is public and does not test _isReady, so the shell is checked again here.
    if (missileResource.Resource) {
        // The quaternion takes w first, so this is no rotation: the shell starts unturned and
        // Initialize applies the angle.
        engine::GameObject* shell =
            engine::Instantiate(missileResource.Resource, glm::vec3(missile.startPoint, 0.0f),
                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &gameObject());
        if (auto* order = shell ? shell->GetComponent<IMissile>() : nullptr) order->Initialize(missile);
        else if (shell) engine::Log::Error("Flak gun " + Path() + ": its shell carries no shell controller");
    }
    // Relies on the integer Range leaving out its upper bound, so the index stays below size(). An
    // empty list has no valid index and is skipped.
    if (!randomFxSounds.empty())
        CreateSwitchedOn(randomFxSounds[static_cast<std::size_t>(
                             engine::Random::Range(0, static_cast<int>(randomFxSounds.size())))],
                         &gameObject());
    engine::Transform* parent = fxParent.Get();
    CreateSwitchedOn(fxEffect, parent ? &parent->gameObject() : nullptr);
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::AntiaircraftGunController, engine::Behaviour, randomFxSounds, fxEffect,
                 fxParent, _global_showTrack, _b_trackTarget, shootOnStart, _shootDeltaTime, _shooting_distance,
                 dispersionLength, missileName, updatePivotRotation, baseAngle,
                 dispersionAngle)
