#pragma once
// What the ground guns that fire instant shots share (`AntiaircraftFireContoller`, `EnemyFireController`,
// `EnemyDelayedFireContoller`): the shot and its walk along everything it meets.
//
// A shot first turns the gun: toward the aim point when it tracks a target, else to the shot's angle. A shot whose
// lane is at or beyond the miss area (|lane| >= `_miss_area`) draws a full-length tracer and hits nothing.
// Otherwise the ray along the gun's facing collects every hit on the gun's bullet layers, nearest first; the damage
// offered falls with the distance d of the nearest hit, whatever it is: `Damage` x (1 - d / `_hitLength`),
// truncated (0 at the full length). Each eligible armor (which one is the gun's rule) takes what the previous ones
// left; the first that stops the shot shows the hit spark and ends the tracer; through everything, the tracer runs
// the full length. A gun fires from its start (or its order) whenever it is enabled, and stops when disabled.
//
// A shot length of 0 or less is an error at start naming the gun (the damage rule divides by it), and the gun
// stays silent.
#include <cstdint>
#include <string_view>
#include <vector>

#include "aircraft/weapons/BulletType.h"
#include "aircraft/weapons/FireData.h"
#include "aircraft/weapons/ITakeAim.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Reflection.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Fight::Armor {
class ISimpleArmor;
}

namespace Game::Airplane::Weapons {

class GroundFireController : public engine::Behaviour {
public:
    /// False while firing; otherwise fires (one shot now in single-shot mode, else one on the next timer pass and
    /// then every period) and answers true.
    bool StartFire();
    /// Whether it was firing; stops it.
    bool StopFire();
    /// One shot from the gun's own data, when ready.
    void InvFire();
    void Fire(const FireData& fireData);

    /// The aim provider on the gun's object (found on first use), or nullptr.
    ITakeAim* TakeAim();
    virtual Params::AirplaneTagName TagName() const { return Params::AirplaneTagName::Null; }
    bool TrackTarget() const { return _b_trackTarget; }
    bool HitZDispersion() const { return _hit_ZDispersion; }
    /// Shots per second; 0 in single-shot mode.
    float HitFrequency() const { return _hitDeltaTime == 0.0f ? 0.0f : 1.0f / _hitDeltaTime; }
    float HitLength() const { return _hitLength; }
    BulletType GetBulletType() const { return _bulletType; }
    bool GlobalShowTrack() const { return _global_showTrack; }
    bool NeedShowTrack() const { return _bulletType == BulletType::Tracing || _global_showTrack; }
    std::int32_t Damage() const { return damage_; }
    const FireData& LastHit() const { return lastHit_; }
    void SetLastHit(const FireData& value) { lastHit_ = value; }
    std::int32_t BulletLayerMask() const { return bullet_layerMask; }
    bool IsReady() const { return isReady_; }
    bool IsFiring() const { return isFiring_; }
    bool IsSingleHit() const { return isSingleHit_; }

    WL_FIELDS(GroundFireController)
    WL_METHODS(GroundFireController, engine::Behaviour, WL_METHOD(GroundFireController, InvFire))

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The shot `InvFire` fires.
    virtual FireData NextShot() = 0;
    /// The armor a hit offers the shot in `lane` to, or nullptr when the hit is not eligible.
    virtual Fight::Armor::ISimpleArmor* Eligible(const engine::RaycastHit2D& hit, std::int32_t lane) const = 0;
    /// Shows the tracer from `start` to `end` (world, depth 0).
    virtual void ShowTracer(glm::vec2 start, glm::vec2 end) = 0;
    virtual void TracksOn() = 0;
    virtual void TracksOff() = 0;
    /// Extra work of `StartFire` after the shots are scheduled.
    virtual void OnFireStarted() {}

    /// The shot length is usable; else an error naming the gun.
    bool CheckLength();
    /// Half a shot period, 0.5 s in single-shot mode: how long a one-line tracer stays.
    float LineLifetime() const { return isSingleHit_ ? 0.5f : _hitDeltaTime * 0.5f; }

    // Designer fields.
    bool _global_showTrack = true;
    BulletType _bulletType = BulletType::Basic;
    bool _b_trackTarget = false;
    float _hitDeltaTime = 1.0f;
    float _hitLength = 0.0f;
    bool _hit_ZDispersion = false;
    std::int32_t _miss_area = 5;
    std::int32_t _damage = 0;

    std::int32_t bullet_layerMask = 0;
    std::int32_t damage_ = 0;
    FireData lastHit_;
    bool isReady_ = false;
    bool isFiring_ = false;
    bool isSingleHit_ = false;
    engine::Ref<engine::Component> takeAim_;
    bool takeAimLooked_ = false;
};

}  // namespace Game::Airplane::Weapons
