#pragma once
// One shell order of a flak gun: where the shell starts, the angle it flies at and how far away it bursts.
#include <glm/vec2.hpp>

#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

struct MissileData {
    /// The shell draws its trail.
    bool showTrack = false;
    /// World position the shell starts from (depth 0).
    glm::vec2 startPoint{0.0f};
    /// Degrees, counter-clockwise from the gun's x axis.
    float Angle = 0.0f;
    /// World units from the start point to the burst point.
    float Length = 0.0f;

    WL_FIELDS(MissileData)
};

}  // namespace Game::Airplane::Weapons
