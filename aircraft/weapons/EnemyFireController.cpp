/*
 * Prepares an automatic gun at Start and begins firing at once if its length check passes. Each
 * shot comes from NextShot with a fresh angle and lane, Eligible decides which armor it may hit,
 * and ShowTracer stamps a pooled line with the current time. DeactivateTracks later compares that
 * time with the tracer lifetime.
 */
#include "aircraft/weapons/EnemyFireController.h"

#include "aircraft/armor/HitOwner.h"
#include "aircraft/armor/IArmor.h"
#include "aircraft/weapons/detail/GroundGuns.h"
#include "aircraft/weapons/detail/HitScan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/LinqExtensions.h"

namespace Game::Airplane::Weapons {

void EnemyFireController::Start() {
    damage_ = detail::IsHardmodeLaunch() ? hardModeDamage : _damage;
    bullet_layerMask = Common::LinqExtensions::GetBulletLayerMask(Fight::Armor::HitOwner::Enemy);
    // Taken once, so turning the gun later does not change its aim. With a base of 90 and a
    // dispersion of -5 to 5, shots leave between 85 and 95 degrees.
    _baseAngle = transform().eulerAngles().z;
    isSingleHit_ = _hitDeltaTime == 0.0f;
    const std::int32_t size = isSingleHit_ ? 1 : hitsAliveCnt;
    // Keeps the lifetime within what the pool covers. With a 0.2 s period and 5 tracers the limit
    // is 1.0 s, and a lifetime of 2 s is cut to 0.2 * 4 = 0.8 s. In single-shot mode the period is
    // 0, so a positive lifetime becomes 0.
    if (timehitAlive > _hitDeltaTime * static_cast<float>(size))
        timehitAlive = _hitDeltaTime * static_cast<float>(size == 1 ? 1 : size - 1);
    _track_renderer.Create(size, gameObject(), Path());
    if (!CheckLength()) return;
    isReady_ = true;
    StartFire();
}

void EnemyFireController::OnFireStarted() {
    // The first clean-up waits one lifetime, since no tracer can expire sooner. Single-shot mode
    // has no period to repeat at and gets no clean-up timer.
    if (!isSingleHit_) InvokeRepeating("DeactivateTracks", timehitAlive, _hitDeltaTime);
}

void EnemyFireController::DeactivateTracks() {
    if (_track_renderer.DeactivateReady(timehitAlive)) CancelInvoke("DeactivateTracks");
}

FireData EnemyFireController::NextShot() {
    return FireData{glm::vec2(transform().position()),
                    _baseAngle + engine::Random::Range(dispersionAngle.x, dispersionAngle.y), _hitLength,
                    detail::DrawLane(_hit_ZDispersion)};
}

Fight::Armor::ISimpleArmor* EnemyFireController::Eligible(const engine::RaycastHit2D& hit, std::int32_t lane) const {
    // Starts from the collider and climbs its parents, so a child collider can stand for the armor
    // above it.
    auto* armor = hit.collider()->GetComponentInParent<Fight::Armor::IArmor>();
    return armor && detail::HasLane(*armor, lane) ? armor : nullptr;
}

void EnemyFireController::ShowTracer(glm::vec2 start, glm::vec2 end) {
    _track_renderer.SetPositions({glm::vec3(start, 0.0f), glm::vec3(end, 0.0f)}, engine::Time::time());
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::EnemyFireController, Game::Airplane::Weapons::GroundFireController,
                 dispersionAngle, hardModeDamage, timehitAlive, hitsAliveCnt, _track_renderer)
