/*
 * Fires one fixed shot repeatedly, taken from an order that may arrive before or after Start.
 * Start launches a coroutine that waits for readiness and then calls StartFire; Initialize fills
 * in the settings and sets readiness last. The shot is stored in lH and handed out unchanged by
 * NextShot, so its start, angle and lane stay the same until another order replaces it.
 */
#include "aircraft/weapons/EnemyDelayedFireContoller.h"

#include "aircraft/armor/IArmor.h"
#include "aircraft/weapons/detail/GroundGuns.h"
#include "aircraft/weapons/detail/HitScan.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/LinqExtensions.h"

namespace Game::Airplane::Weapons {

void EnemyDelayedFireContoller::Initialize(const DelayedFireData& delayedFireData) {
    takeAim_ = delayedFireData.TakeAim;
    takeAimLooked_ = true;
    // The cast gives null both for a missing component and for one that is not an ITakeAim, so
    // either turns tracking off. A valid provider leaves the designer's tracking flag as it was.
    if (!dynamic_cast<ITakeAim*>(takeAim_.Get())) _b_trackTarget = false;
    _global_showTrack = delayedFireData.ShowTrack;
    _damage = delayedFireData.Damage;
    damage_ = _damage;
    _hitDeltaTime = delayedFireData.HitDeltaTime;
    isSingleHit_ = _hitDeltaTime == 0.0f;
    _hit_ZDispersion = delayedFireData.HitZDispersion;
    _bulletType = delayedFireData.bulletType;
    lH = delayedFireData.Firedata;
    // Replaces the lane that came with the order. It is drawn here once, not per shot, so with
    // dispersion all shots of this order share one lane.
    lH.Layer = detail::DrawLane(_hit_ZDispersion);
    bullet_layerMask = Common::LinqExtensions::GetBulletLayerMask(delayedFireData.HitOwner);
    // A first order that fails this check leaves the gun unready, and the coroutine goes on
    // waiting.
    if (!CheckLength()) return;
    isReady_ = true;
}

void EnemyDelayedFireContoller::Start() { StartCoroutine(FireWhenOrdered()); }

engine::Routine EnemyDelayedFireContoller::FireWhenOrdered() {
    // The condition holds a Ref instead of this, so once the gun is gone it answers false and
    // touches no dead object.
    const engine::Ref<EnemyDelayedFireContoller> self(this);
    // A named awaitable: a temporary holding a handle inside the co_await expression is destroyed twice by the
    // compiler we build with.
    auto wait = engine::WaitUntil([self] {
        const auto* gun = self.Get();
        return gun && gun->IsReady();
    });
    co_await wait;
    StartFire();
}

Fight::Armor::ISimpleArmor* EnemyDelayedFireContoller::Eligible(const engine::RaycastHit2D& hit,
                                                                 std::int32_t lane) const {
    // Looks for IArmor, not the wider ISimpleArmor, because the lane test needs it. Parents are
    // not searched.
    auto* armor = hit.collider()->gameObject().GetComponent<Fight::Armor::IArmor>();
    return armor && detail::HasLane(*armor, lane) ? armor : nullptr;
}

void EnemyDelayedFireContoller::ShowTracer(glm::vec2 start, glm::vec2 end) {
    detail::SetLine(track_renderer, start, end);
    Invoke("ClearLine", LineLifetime());
}

// Hides the shot by collapsing the line to zero length; the renderer's on or off state is left to
// TracksOn and TracksOff.
void EnemyDelayedFireContoller::ClearLine() { detail::SetLine(track_renderer, glm::vec2(0.0f), glm::vec2(0.0f)); }

void EnemyDelayedFireContoller::TracksOn() { detail::ShowLine(track_renderer, true); }

void EnemyDelayedFireContoller::TracksOff() { detail::ShowLine(track_renderer, false); }

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::EnemyDelayedFireContoller, Game::Airplane::Weapons::GroundFireController,
                 ("TagName", _tagName), track_renderer)
