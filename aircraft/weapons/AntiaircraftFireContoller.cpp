/*
 * Supplies the setup, shot data, armor test and tracer line of a self-firing ground gun by
 * overriding its base class. Start fixes the damage, layer mask and base angle before it calls
 * StartFire, and NextShot builds each shot from the stored angle.
 */
#include "aircraft/weapons/AntiaircraftFireContoller.h"

#include "aircraft/armor/HitOwner.h"
#include "aircraft/armor/IArmor.h"
#include "aircraft/weapons/detail/GroundGuns.h"
#include "aircraft/weapons/detail/HitScan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/LinqExtensions.h"

namespace Game::Airplane::Weapons {

void AntiaircraftFireContoller::Start() {
    damage_ = detail::IsHardmodeLaunch() ? hardModeDamage : _damage;
    bullet_layerMask = Common::LinqExtensions::GetBulletLayerMask(Fight::Armor::HitOwner::Enemy);
    // Read once, so turning the gun later does not move the centre of its dispersion.
    _baseAngle = transform().eulerAngles().z;
    isSingleHit_ = _hitDeltaTime == 0.0f;
    // On a failed length check isReady_ stays as it was and StartFire is not called from here.
    if (!CheckLength()) return;
    isReady_ = true;
    StartFire();
}

FireData AntiaircraftFireContoller::NextShot() {
    return FireData{glm::vec2(transform().position()),
                    _baseAngle + engine::Random::Range(dispersionAngle.x, dispersionAngle.y), _hitLength,
                    detail::DrawLane(_hit_ZDispersion)};
}

// An armor that is not an IArmor has no lanes to compare and passes at once. The || binds tighter
// than the ?:, so the whole test chooses between armor and nullptr.
Fight::Armor::ISimpleArmor* AntiaircraftFireContoller::Eligible(const engine::RaycastHit2D& hit,
                                                                 std::int32_t lane) const {
    auto* armor = hit.collider()->gameObject().GetComponent<Fight::Armor::ISimpleArmor>();
    if (!armor) return nullptr;
    const auto* withLanes = dynamic_cast<const Fight::Armor::IArmor*>(armor);
    return !withLanes || detail::HasLane(*withLanes, lane) ? armor : nullptr;
}

void AntiaircraftFireContoller::ShowTracer(glm::vec2 start, glm::vec2 end) {
    detail::SetLine(track_renderer, start, end);
    // ClearLine is called by name, so a rename must also change its entry in WL_METHODS.
    Invoke("ClearLine", LineLifetime());
}

void AntiaircraftFireContoller::ClearLine() { detail::SetLine(track_renderer, glm::vec2(0.0f), glm::vec2(0.0f)); }

void AntiaircraftFireContoller::TracksOn() { detail::ShowLine(track_renderer, true); }

void AntiaircraftFireContoller::TracksOff() { detail::ShowLine(track_renderer, false); }

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::AntiaircraftFireContoller, Game::Airplane::Weapons::GroundFireController,
                 dispersionAngle, hardModeDamage, track_renderer)
