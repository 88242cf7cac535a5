#pragma once
// Physics settings and queries of the current runtime's world (PhysicsWorld2D).
//
// Queries see the colliders as of the last physics step or sync (`SyncTransforms`); a collider enabled or changed
// by code is seen at once. Masks select layers by bit (bit n = layer n). `minDepth`/`maxDepth` select colliders by
// the world z of their object (both inclusive). Unless the settings say otherwise, queries report triggers, and a
// cast that starts inside a collider reports it at distance 0 (point = origin, normal = minus the direction).
//
// Results are sorted by distance (ties: the collider created first comes first); a collider made of several shapes
// is reported once, at its nearest hit. The `NonAlloc` forms fill the caller's buffer with the nearest hits and
// return how many they wrote. Overlaps list colliders in creation order. Raw pointers in results are valid for the
// call; RaycastHit2D holds a weak handle. Main thread only.
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Applies project settings to the current runtime's world (creating it). The app calls this with
    /// `assets/settings/Physics2D.json`; without it the defaults of Physics2DSettings apply.
    static void Setup(const Physics2DSettings& settings);
    static const Physics2DSettings& settings();

    static glm::vec2 gravity();
    static void set_gravity(glm::vec2 value);
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool value);
    static bool queriesStartInColliders();
    static void set_queriesStartInColliders(bool value);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// The layers that `layer` collides with, as a mask.
    static int GetLayerCollisionMask(int layer);
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);

    /// Moves bodies and colliders to where code put their transforms (done before every step anyway).
    static void SyncTransforms();

    // ---- rays and lines (direction need not be unit length; distance in world units) ----
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                float maxDepth = Infinity);
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                                float maxDepth = Infinity);
    static int RaycastNonAlloc(glm::vec2 origin, glm::vec2 direction, std::span<RaycastHit2D> results,
                               float distance = Infinity, int layerMask = DefaultRaycastLayers,
                               float minDepth = -Infinity, float maxDepth = Infinity);
    static RaycastHit2D Linecast(glm::vec2 start, glm::vec2 end, int layerMask = DefaultRaycastLayers,
                                 float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<RaycastHit2D> LinecastAll(glm::vec2 start, glm::vec2 end, int layerMask = DefaultRaycastLayers,
                                                 float minDepth = -Infinity, float maxDepth = Infinity);
    static int LinecastNonAlloc(glm::vec2 start, glm::vec2 end, std::span<RaycastHit2D> results,
                                int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                float maxDepth = Infinity);

    // ---- swept circles ----
    static RaycastHit2D CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance = Infinity,
                                   int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                   float maxDepth = Infinity);
    static std::vector<RaycastHit2D> CircleCastAll(glm::vec2 origin, float radius, glm::vec2 direction,
                                                   float distance = Infinity, int layerMask = DefaultRaycastLayers,
                                                   float minDepth = -Infinity, float maxDepth = Infinity);
    static int CircleCastNonAlloc(glm::vec2 origin, float radius, glm::vec2 direction,
                                  std::span<RaycastHit2D> results, float distance = Infinity,
                                  int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                  float maxDepth = Infinity);

    // ---- overlaps ----
    static Collider2D* OverlapPoint(glm::vec2 point, int layerMask = DefaultRaycastLayers,
                                    float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, int layerMask = DefaultRaycastLayers,
                                                    float minDepth = -Infinity, float maxDepth = Infinity);
    static Collider2D* OverlapCircle(glm::vec2 point, float radius, int layerMask = DefaultRaycastLayers,
                                     float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers,
                                                     float minDepth = -Infinity, float maxDepth = Infinity);

    /// The point of `collider` nearest to `position` (`position` itself when it lies inside).
    static glm::vec2 ClosestPoint(glm::vec2 position, const Collider2D& collider);
};

}  // namespace engine
