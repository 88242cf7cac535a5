#pragma once
// The project's physics settings: gravity, solver iterations, query defaults, layer names and the 32-layer collision
// matrix. Read from `assets/settings/Physics2D.json`:
//
//   {
//     "gravity": [0, -9.81],                  // world units per second squared
//     "velocityIterations": 8,
//     "positionIterations": 3,
//     "queriesHitTriggers": true,             // queries report trigger colliders
//     "queriesStartInColliders": true,        // a cast reports a collider containing its origin, at distance 0
//     "layers": {"0": "Default", "4": "Water"},
//     "ignoreCollisions": [[19, 0], [4, 9]],  // layer pairs that neither collide nor trigger
//     "defaultMaterial": {"friction": 0.4, "bounciness": 0}  // for colliders without a material
//   }
//
// Every member is optional; a missing one keeps the default below. Unknown members, layers outside 0..31 and values
// of the wrong kind are errors naming the file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/physics/PhysicsMaterial2D.h"

namespace engine {

struct Physics2DSettings {
    static constexpr int kLayerCount = 32;

    /// World units per second squared.
    glm::vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    /// Bit j of entry i: layer i collides (and triggers) with layer j. Kept symmetric. All layers by default.
    std::array<std::uint32_t, kLayerCount> collisionMasks{};
    std::array<std::string, kLayerCount> layerNames{};
    /// The surface of every collider that has no material of its own nor one on its body.
    PhysicsMaterial2D defaultMaterial{};

    Physics2DSettings();

    bool LayersCollide(int a, int b) const { return (collisionMasks[a] >> b) & 1u; }
    /// Sets both directions of the pair.
    void SetLayersCollide(int a, int b, bool collide);
    /// The layer with that name, or -1.
    int NameToLayer(std::string_view name) const;

    /// Throws std::runtime_error naming `source` and the offending member.
    static Physics2DSettings FromJson(const nlohmann::json& json, std::string_view source);
    /// Reads a settings file; throws std::runtime_error naming the file when it is missing or malformed.
    static Physics2DSettings Load(const std::filesystem::path& file);
};

}  // namespace engine
