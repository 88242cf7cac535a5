/*
 * Shared firing cycle of the ground guns: enabling starts it, a single call or a repeating timer
 * asks for shots, and each shot turns the gun, casts a ray and passes damage along the armors it
 * meets. Derived guns supply the shot, the eligibility rule and the tracer. The code here only
 * reads `isReady_`, `isSingleHit_`, `damage_` and the layer mask, so they must be set before
 * firing starts.
 */
#include "aircraft/weapons/GroundFireController.h"

#include <glm/vec3.hpp>

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/weapons/detail/HitScan.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

ITakeAim* GroundFireController::TakeAim() {
    // The search runs once and a failed one is remembered too, so a provider added after the first
    // call is not found.
    if (!takeAimLooked_) {
        takeAimLooked_ = true;
        takeAim_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(GetComponent<ITakeAim>()));
    }
    return dynamic_cast<ITakeAim*>(takeAim_.Get());
}

bool GroundFireController::CheckLength() {
    if (_hitLength > 0.0f) return true;
    engine::Log::Error("A gun's shot length must be above 0 (it is " + std::to_string(_hitLength) +
                       "); the gun does not fire: " + Path());
    return false;
}

void GroundFireController::OnEnable() {
    if (isReady_) StartFire();
}

void GroundFireController::OnDisable() { StopFire(); }

bool GroundFireController::StartFire() {
    if (isFiring_) return false;
    isFiring_ = true;
    TracksOn();
    // The single shot also passes the `isReady_` test. The gun then still counts as firing, so
    // another shot needs `StopFire` first.
    if (isSingleHit_) InvFire();
    else InvokeRepeating("InvFire", 0.0f, _hitDeltaTime);
    OnFireStarted();
    return true;
}

bool GroundFireController::StopFire() {
    if (!isFiring_) return false;
    isFiring_ = false;
    TracksOff();
    if (!isSingleHit_) CancelInvoke("InvFire");
    return true;
}

void GroundFireController::InvFire() {
    if (isReady_) Fire(NextShot());
}

void GroundFireController::Fire(const FireData& fireData) {
    lastHit_ = fireData;
    engine::Transform& gun = transform();
    glm::vec3 euler = gun.eulerAngles();
    ITakeAim* aim = _b_trackTarget ? TakeAim() : nullptr;
    if (aim) {
        // Turned by the angle from where it faces to the aim point, so that it ends up facing the aim point.
        const glm::vec2 toAim = glm::vec2(aim->position()) - glm::vec2(gun.position());
        // An aim point exactly on the gun gives no direction, so the gun keeps its angle.
        // Otherwise the turn is relative: facing 30 degrees with the aim point at 90 adds 60.
        if (toAim.x != 0.0f || toAim.y != 0.0f) euler.z += engine::Mathf::SignedAngle(glm::vec2(gun.right()), toAim);
    } else {
        euler.z = fireData.Angle;
    }
    gun.set_eulerAngles(euler);

    const glm::vec2 start = fireData.startPoint;
    // Read after the rotation is applied, because the ray and tracer must follow the new facing.
    const glm::vec2 facing = glm::vec2(gun.right());
    const glm::vec2 fullEnd = start + facing * fireData.Length;
    if (detail::MissesOutright(fireData.Layer, _miss_area)) {
        if (NeedShowTrack()) ShowTracer(start, fullEnd);
        return;
    }
    const auto hits = engine::Physics2D::RaycastAll(start, facing, fireData.Length, bullet_layerMask);
    // With damage 100, length 20 and the nearest hit at 5, the offer is 100 x (1 - 0.25) = 75.
    const std::int32_t offered =
        hits.empty() ? 0 : static_cast<std::int32_t>(static_cast<float>(damage_) * (1.0f - hits.front().distance / _hitLength));
    const std::int32_t lane = fireData.Layer;
    const auto stoppedAt = detail::WalkHits(hits, offered, [this, lane](const engine::RaycastHit2D& hit) {
        return hit.collider() ? Eligible(hit, lane) : nullptr;
    });
    if (NeedShowTrack()) ShowTracer(start, stoppedAt.value_or(fullEnd));
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::GroundFireController, engine::Behaviour, _global_showTrack, _bulletType,
                 _b_trackTarget, _hitDeltaTime, _hitLength, _hit_ZDispersion, _miss_area, _damage)
