#pragma once
// What a spawner hands a computer-flown airplane when it places it.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/scene/Reflection.h"

namespace Game::Airplane::Controls::Controllers {

/// `Friend` flies the player's way; `Enemy` is mirrored and flies against it.
enum class SimpleAirplaneTypes : std::int32_t { Friend = 0, Enemy = 1 };
WL_ENUM(SimpleAirplaneTypes, Friend, Enemy)

struct SimpleAirplaneSettings {
    SimpleAirplaneTypes type = SimpleAirplaneTypes::Friend;
    /// World units: where the airplane starts; a y of -1 asks for a random height within the height keeper's band.
    glm::vec2 loadPosition{0.0f, -1.0f};

    WL_FIELDS(SimpleAirplaneSettings)
};

}  // namespace Game::Airplane::Controls::Controllers
