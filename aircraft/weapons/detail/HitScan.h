#pragma once
// What the hit-scan shooters share in their sources: lanes, the walk along a shot's sorted hits, and turning angles
// into directions.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "aircraft/armor/IArmor.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class Transform;
}

namespace Game::Airplane::Weapons::detail {

/// The unit vector of `degrees` (counter-clockwise from the x axis).
glm::vec2 UnitVector(float degrees);

/// The lane of a ground gun's shot: uniform from -6 to 6 with dispersion, else 0.
std::int32_t DrawLane(bool dispersion);

/// A shot in `lane` misses outright when |lane| is at or above the shooter's miss area.
inline bool MissesOutright(std::int32_t lane, std::int32_t missArea) { return (lane < 0 ? -lane : lane) >= missArea; }

/// Whether one of the armor's lanes equals `lane` (with `rounded`, after rounding halves to even).
bool HasLane(const Fight::Armor::IArmor& armor, std::int32_t lane, bool rounded = false);

/// The armor a hit offers the shot to, or nullptr when the hit is not eligible.
using EligibleArmor = std::function<Fight::Armor::ISimpleArmor*(const engine::RaycastHit2D&)>;

/// Offers `damage` to the eligible armors from the nearest hit on, each getting what the previous ones left. The
/// first armor that stops the shot shows the hit spark at the hit point, and its point is returned; nothing when
/// the shot runs through every hit.
std::optional<glm::vec2> WalkHits(std::span<const engine::RaycastHit2D> hits, std::int32_t damage,
                                  const EligibleArmor& eligible);

}  // namespace Game::Airplane::Weapons::detail
