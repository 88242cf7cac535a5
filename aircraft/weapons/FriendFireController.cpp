/*
 * Casts the player's shots and runs their tracers, while the caller decides when each shot
 * happens. StartFire and StopFire only switch the firing state and the tracers; Fire checks
 * readiness but not that state, so pacing the shots by HitDeltaTime is the caller's task.
 * Readiness comes from ApplySettings, reached from Start or Initialize. Each shot is recorded in
 * _lastHit and _lastDirection before the ray is cast.
 */
#include "aircraft/weapons/FriendFireController.h"

#include <glm/vec3.hpp>

#include "aircraft/armor/HitOwner.h"
#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/weapons/detail/HitScan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/LinqExtensions.h"

namespace Game::Airplane::Weapons {

void FriendFireController::Start() {
    bullet_layerMask = Common::LinqExtensions::GetBulletLayerMask(Fight::Armor::HitOwner::Friend);
    // With awaitSettingsFormPrefs on, the shooter stays unready, and Fire does nothing, until
    // Initialize is called.
    if (!awaitSettingsFormPrefs) ApplySettings();
}

void FriendFireController::Initialize(const Upgrades::FireUpgradeData& data) {
    // A gun whose record has no shot frequency is not used; its shooter keeps its own period.
    if (data.FireFrequency() > 0.0f) _hitDeltaTime = 1.0f / data.FireFrequency();
    // Damage is taken over even when the frequency is 0 and the old period stays. A frequency of
    // 10 gives a period of 0.1 s. ApplySettings must follow, because its clamp uses the new
    // period.
    _damage = data.FireDmg();
    ApplySettings();
}

void FriendFireController::ApplySettings() {
    // With a 0.1 s period and 4 tracers the limit is 0.4 s, and a lifetime of 1 s is cut to 0.3 s.
    // A single tracer is cut to one full period, since one less would leave 0.
    if (timehitAlive > _hitDeltaTime * static_cast<float>(hitsAliveCnt))
        timehitAlive = _hitDeltaTime * static_cast<float>(hitsAliveCnt == 1 ? 1 : hitsAliveCnt - 1);
    _track_renderer.Create(hitsAliveCnt, gameObject(), Path());
    _ready = true;
}

bool FriendFireController::StartFire() {
    // The starting value of _lastFireStop lies so far in the past that the first start is never
    // held back by the pause.
    if (_firing || engine::Time::time() - _lastFireStop < _hitDeltaTime) return false;
    _firing = true;
    _track_renderer.ActivateAll();
    InvokeRepeating("DeactivateTracks", timehitAlive, _hitDeltaTime);
    return true;
}

bool FriendFireController::StopFire() {
    // Returning here keeps _lastFireStop unchanged, so a repeated stop, such as the one from
    // OnDisable, does not lengthen the pause before a restart.
    if (!_firing) return false;
    _firing = false;
    _track_renderer.DeactivateAll();
    _lastFireStop = engine::Time::time();
    return true;
}

void FriendFireController::DeactivateTracks() {
    if (_track_renderer.DeactivateReady(timehitAlive)) CancelInvoke("DeactivateTracks");
}

void FriendFireController::Fire() {
    if (!_ready) return;
    const glm::vec3 position = transform().position();
    _lastHit = FireData{glm::vec2(position), engine::Random::Range(dispersionAngle.x, dispersionAngle.y), _hitLength, 0};
    // The drawn angle belongs to the gun's own frame, and this turns it with the airplane: at a
    // rotation of 30 degrees, a drawn 2 leaves at 32.
    const glm::vec3 world = transform().TransformDirection(glm::vec3(detail::UnitVector(_lastHit.Angle), 0.0f));
    _lastDirection = glm::vec2(world);

    glm::vec2 end = _lastHit.startPoint + _lastDirection * _lastHit.Length;
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(_lastHit.startPoint, _lastDirection, _lastHit.Length,
                                                                bullet_layerMask, 0.0f, 0.0f);
    if (engine::Collider2D* collider = hit.collider()) {
        if (auto* armor = collider->gameObject().GetComponent<Fight::Armor::ISimpleArmor>()) {
            // OnCollide gets local variables, so whatever it does with them, the gun's own damage
            // stays the same for the next shot.
            std::int32_t damage = _damage;
            bool goNextArmor = false;
            armor->OnCollide(damage, goNextArmor);
            armor->OnCollideLoadPrefab(glm::vec3(hit.point, 0.0f));
            end = hit.point;
        }
    }
    // Drawn last because the end point is known only after the hit test. Hiding the tracer changes
    // nothing about the damage.
    if (NeedShowTrack())
        _track_renderer.SetPositions({glm::vec3(_lastHit.startPoint, 0.0f), glm::vec3(end, 0.0f)},
                                     engine::Time::time());
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::FriendFireController, engine::Behaviour, awaitSettingsFormPrefs,
                 _global_showTrack, _bulletType, _hitDeltaTime, timehitAlive, hitsAliveCnt, _hitLength,
                 dispersionAngle, _damage, _track_renderer)
