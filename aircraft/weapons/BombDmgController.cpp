/*
 * Turns an overlap with the explosion circle into damage for the armor found on the entering
 * object. Awake caches the circle, OnEnable books the area's removal, and each trigger entry then
 * filters by layer, measures the relative distance and passes it through DamageAt. The distance is
 * measured in world space, so the scale of the object and its parents widens or narrows the blast.
 */
#include "aircraft/weapons/BombDmgController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/components/PartSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

namespace {
constexpr int kEnemySideLayer = 9;
constexpr int kBulletsAndExplosionsLayer = 16;
}  // namespace

void BombDmgController::Awake() {
    _collider = engine::Ref<engine::CircleCollider2D>(GetComponent<engine::CircleCollider2D>());
}

void BombDmgController::OnEnable() {
    // The area lives from its burst on; the switched-off copy carried by a bomb waits.
    if (removalScheduled_) return;
    // Set before the lifetime check, so switching the area off and on again neither books a second
    // removal nor repeats the error.
    removalScheduled_ = true;
    // Written as a negated comparison so that NaN is caught too; the second test catches infinity.
    if (!(lifetime > 0.0f) || !std::isfinite(lifetime)) {
        engine::Log::Error("Explosion area " + Path() + ": a lifetime of " + std::to_string(lifetime) +
                           " s never ends; the area stays");
        return;
    }
    engine::Runtime::Current().Destroy(&gameObject(), lifetime);
}

std::int32_t BombDmgController::DamageAt(float relativeDistance) const {
    if (m_b_constantDMG || nonCocnstantDMG.length() < 2) return m_maxDMG;
    const float d = engine::Mathf::Clamp01(relativeDistance);
    // The cast drops the fraction: a maximum of 50 with a curve value of 0.25 gives 12.5, dealt as
    // 12.
    return static_cast<std::int32_t>(static_cast<float>(m_maxDMG) * nonCocnstantDMG.Evaluate(d));
}

void BombDmgController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& target = other.gameObject();
    const int layer = target.layer();
    if (layer == kPlayerSideLayer) {
        // The unlock depends on the layer alone and comes before the armor lookup, so a
        // player-side collider without armor triggers it too.
        if (!_achievementSelfDestroyCalled) {
            _achievementSelfDestroyCalled = true;
            Components::PartSources::UnlockAchievement(Settings::Game::Models::AchievementTypes::LuckyOne);
        }
    } else if (layer != kEnemySideLayer && layer != kBulletsAndExplosionsLayer) {
        return;
    }
    // Without a circle the distance stays 0, and the target takes the damage of the centre.
    float relative = 0.0f;
    if (const engine::CircleCollider2D* circle = _collider.Get()) {
        const glm::vec3 scale = circle->transform().lossyScale();
        // The larger axis scale counts, with its sign removed so a mirrored object keeps a
        // positive radius. Radius 2 under scale (-1.5, 1) becomes 3, and a nearest point 1.5 away
        // then gives a relative distance of 0.5.
        const float radius = circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        const glm::vec3 world = circle->transform().TransformPoint(glm::vec3(circle->offset(), 0.0f));
        const glm::vec2 centre{world.x, world.y};
        const float distance = glm::length(other.ClosestPoint(centre) - centre);
        relative = radius > 0.0f ? distance / radius : 0.0f;
    }
    if (auto* armor = target.GetComponent<Fight::Armor::ISimpleArmor>()) armor->DecreaseHp(DamageAt(relative));
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::BombDmgController, engine::Behaviour, m_b_constantDMG, nonCocnstantDMG,
                 m_maxDMG, lifetime)
