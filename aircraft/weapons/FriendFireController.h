#pragma once
// The shooter of one gun of the player's airplane, driven by that gun's part and its fire group.
//
// A shot is a ray from the shooter at a random angle within `dispersionAngle` (degrees, in the shooter's own frame),
// `_hitLength` long, on the player's bullet layers (8, 9, 16) and only through colliders at depth 0; it meets at
// most one collider. When that collider's object carries an armor, the armor takes the full damage (its answer is
// not used: a player's shot never passes on), the hit spark shows at the hit point and the tracer ends there, even
// when the armor's hit chance let the shot miss. Otherwise the tracer runs the full length.
//
// Set-up (`Initialize` or, unless `awaitSettingsFormPrefs`, the start): the tracer lifetime is kept within the
// pool's reach, the pool of `hitsAliveCnt` tracers is made (once, shared by both) and the shooter is ready.
// A restart is refused for one shot period after each stop.
#include <cstdint>

#include <glm/vec2.hpp>

#include "aircraft/components/FireUpgradeData.h"
#include "aircraft/weapons/BulletType.h"
#include "aircraft/weapons/FireData.h"
#include "aircraft/weapons/TrackRenderer.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

class FriendFireController : public engine::Behaviour {
public:
    /// Shot period = 1 / `m_fire_freq`, damage = `m_fire_dmg`, then the set-up.
    void Initialize(const Upgrades::FireUpgradeData& data);
    /// False while firing or within one shot period of the last stop; otherwise starts firing (tracers on and
    /// their clean-up every period) and answers true.
    bool StartFire();
    /// Whether it was firing; stops it.
    bool StopFire();
    /// One shot; nothing until the shooter is ready.
    void Fire();
    /// Clears the tracers older than their lifetime; ends itself once firing stopped and every tracer is off.
    void DeactivateTracks();

    bool NeedShowTrack() const { return _bulletType == BulletType::Tracing || _global_showTrack; }
    bool IsReady() const { return _ready; }
    bool IsFiring() const { return _firing; }
    /// Seconds between shots.
    float HitDeltaTime() const { return _hitDeltaTime; }
    std::int32_t Damage() const { return _damage; }
    /// Seconds a tracer stays (after the set-up's clamp).
    float TimeHitAlive() const { return timehitAlive; }
    std::int32_t BulletLayerMask() const { return bullet_layerMask; }
    const FireData& LastHit() const { return _lastHit; }
    /// World unit vector of the last shot.
    glm::vec2 LastDirection() const { return _lastDirection; }
    const TrackRenderer& Tracks() const { return _track_renderer; }

    WL_FIELDS(FriendFireController)
    WL_METHODS(FriendFireController, engine::Behaviour, WL_METHOD(FriendFireController, DeactivateTracks))

protected:
    void Start() override;
    /// Its timers end with it: a shooter switched off (its part destroyed) stops firing, so a repaired part can
    /// start again.
    void OnDisable() override { StopFire(); }

private:
    void ApplySettings();

    // Designer fields.
    bool awaitSettingsFormPrefs = false;
    bool _global_showTrack = true;
    BulletType _bulletType = BulletType::Basic;
    float _hitDeltaTime = 1.0f;
    float timehitAlive = 0.0f;
    std::int32_t hitsAliveCnt = 1;
    float _hitLength = 0.0f;
    /// Minimum and maximum angle (degrees).
    glm::vec2 dispersionAngle{0.0f};
    std::int32_t _damage = 0;
    TrackRenderer _track_renderer;

    std::int32_t bullet_layerMask = 0;
    bool _ready = false;
    bool _firing = false;
    float _lastFireStop = -1e30f;  // no stop yet
    FireData _lastHit;
    glm::vec2 _lastDirection{1.0f, 0.0f};
};

}  // namespace Game::Airplane::Weapons
