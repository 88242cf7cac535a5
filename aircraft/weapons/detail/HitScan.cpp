/*
 * Supplies the steps of a hit-scan shot: a direction from an angle, a lane draw, a lane test
 * against an armor, and a walk over hits that the caller has already sorted.
 */
#include "aircraft/weapons/detail/HitScan.h"

#include <cmath>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"

namespace Game::Airplane::Weapons::detail {

glm::vec2 UnitVector(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

// The upper bound is exclusive, so 7 lets lane 6 be drawn.
std::int32_t DrawLane(bool dispersion) { return dispersion ? engine::Random::Range(-6, 7) : 0; }

bool HasLane(const Fight::Armor::IArmor& armor, std::int32_t lane, bool rounded) {
    for (float value : armor.Layer()) {
        // With rounding, a layer value of 2.5 becomes 2 and matches lane 2; unrounded it matches
        // no lane.
        const float compared = rounded ? engine::Mathf::Round(value) : value;
        if (compared == static_cast<float>(lane)) return true;
    }
    return false;
}

std::optional<glm::vec2> WalkHits(std::span<const engine::RaycastHit2D> hits, std::int32_t damage,
                                  const EligibleArmor& eligible) {
    for (const auto& hit : hits) {
        Fight::Armor::ISimpleArmor* armor = eligible(hit);
        if (!armor) continue;
        // Starts false for each armor, so one that leaves it untouched stops the shot.
        bool goNextArmor = false;
        armor->OnCollide(damage, goNextArmor);
        if (goNextArmor) continue;
        armor->OnCollideLoadPrefab(glm::vec3(hit.point, 0.0f));
        return hit.point;
    }
    return std::nullopt;
}

}  // namespace Game::Airplane::Weapons::detail
