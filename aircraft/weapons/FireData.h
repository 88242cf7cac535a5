#pragma once
// One instant shot: where it starts, where it goes, how far it reaches and its depth lane. Every shot carries an
// integer lane; an enemy shooter's shot hits an armor with lanes only when one of them equals the shot's lane.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

/// A shot given by its angle (the player's guns and the ground guns).
struct FireData {
    /// World position (world units).
    glm::vec2 startPoint{0.0f};
    /// Degrees, counter-clockwise from the world x axis.
    float Angle = 0.0f;
    /// The shot's reach (world units).
    float Length = 0.0f;
    std::int32_t Layer = 0;

    FireData Copy() const { return *this; }
    friend bool operator==(const FireData&, const FireData&) = default;

    WL_FIELDS(FireData)
};

/// A shot given by its direction (the bot airplanes' guns).
struct FireDataPlus {
    /// World position (world units).
    glm::vec2 startPoint{0.0f};
    /// World unit vector.
    glm::vec2 Direction{1.0f, 0.0f};
    /// The shot's reach (world units).
    float Length = 0.0f;
    std::int32_t Layer = 0;

    friend bool operator==(const FireDataPlus&, const FireDataPlus&) = default;

    WL_FIELDS(FireDataPlus)
};

}  // namespace Game::Airplane::Weapons
