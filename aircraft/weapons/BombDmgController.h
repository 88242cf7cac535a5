#pragma once
// An explosion area: a circle trigger that damages the armor of every collider entering it, once per entry, and
// is removed `lifetime` seconds of game time after it was switched on. Colliders it already overlaps when switched
// on enter at once. By the entering collider's layer: the player's side (10) unlocks `LuckyOne` the first time for
// this area and takes damage; layers 9 and 16 take damage; others nothing. The damage is `m_maxDMG`, or with a
// curve of two keys or more (and `m_b_constantDMG` off) `m_maxDMG` times the curve at the distance from the centre
// to the collider's nearest point over the radius (0 to 1), truncated; the armor's hit chance is ignored.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/ITrigger2DHandler.h"
#include "engine/scene/Reflection.h"

namespace engine {
class CircleCollider2D;
}

namespace Game::Airplane::Weapons {

class BombDmgController : public engine::Behaviour, public engine::ITrigger2DHandler {
public:
    static constexpr int kPlayerSideLayer = 10;

    bool m_b_constantDMG = false;
    /// Damage factor over relative distance 0 (centre) to 1 (rim).
    engine::AnimationCurve nonCocnstantDMG;
    std::int32_t m_maxDMG = 0;
    /// Seconds of game time the area lives once switched on.
    float lifetime = 0.5f;

    /// The damage dealt at `relativeDistance` (0 to 1, clamped).
    std::int32_t DamageAt(float relativeDistance) const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    WL_FIELDS(BombDmgController)

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool _achievementSelfDestroyCalled = false;
    bool removalScheduled_ = false;
    engine::Ref<engine::CircleCollider2D> _collider;
};

}  // namespace Game::Airplane::Weapons
