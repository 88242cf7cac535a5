#pragma once
// The gun of a computer-flown enemy airplane. Once its airplane has set it up (`Initialize`) it looks every
// 0.02 s of game time along its line of fire with a circle as wide as its dispersion cone at the shot's end, and
// fires bursts (a shot every `hitDeltaTime`) while something is in it (always with `alwaysFire`).
//
// A shot goes at the gun's own angle plus a random offset within [`minAngle`, `maxAngle`] in its airplane's frame,
// `hitLength` long, into a lane drawn from `minHitDispersionBound` to `maxHitDispersionBound`; at or beyond the
// miss area it hits nothing. It keeps at most 10 hits, nearest first; the damage offered GROWS with the distance d
// of the nearest hit: `damage` x d / `hitLength`, rounded half to even (0 at the muzzle, the full damage at the
// shot's end). Eligible is an armor with lanes on the hit collider's object or in its parents whose rounded lane
// is the shot's. Tracers come from the pool, the oldest first; the bot never clears them.
//
// A shot length of 0 or less is an error at `Initialize` naming the gun, which then stays silent.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "aircraft/weapons/FireData.h"
#include "aircraft/weapons/TrackRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

class AutoFireController : public engine::Behaviour {
public:
    void Initialize();
    /// Starts the bursts once (until stopped).
    void StartFire();
    void StopFire();
    void Fire();
    /// One look along the line of fire.
    void Detect();

    bool IsInitialized() const { return _isInitialized; }
    bool IsFiring() const { return _fireInvoked; }
    float SphereCastRadius() const { return _sphereCastRadius; }
    const FireDataPlus& LastHit() const { return _lastHitFireData; }
    const TrackRenderer& Tracks() const { return trackRenderer; }

    WL_FIELDS(AutoFireController)
    WL_METHODS(AutoFireController, engine::Behaviour, WL_METHOD(AutoFireController, Fire),
               WL_METHOD(AutoFireController, Detect))

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine DetectWhenInitialized();
    /// A direction in the airplane's frame (the gun's parent), in world space.
    glm::vec2 ToWorld(glm::vec2 direction) const;

    // Designer fields.
    std::int32_t damage = 0;
    float hitDeltaTime = 0.25f;
    std::int32_t hitsAliveCnt = 1;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    float hitLength = 0.0f;
    std::int32_t minHitDispersionBound = 0;
    std::int32_t maxHitDispersionBound = 0;
    std::int32_t missArea = 5;
    TrackRenderer trackRenderer;
    /// Set it in the data: every layer also sees the bot's own colliders.
    std::int32_t bulletLayerMask = -1;
    bool alwaysFire = false;

    float _baseAngle = 0.0f;
    glm::vec2 _baseVector{1.0f, 0.0f};
    FireDataPlus _lastHitFireData;
    std::array<engine::RaycastHit2D, 1> _detectBuffer;
    std::array<engine::RaycastHit2D, 10> _armorsBuffer;
    bool _isInitialized = false;
    bool _fireInvoked = false;
    float _sphereCastRadius = 0.0f;
};

}  // namespace Game::Airplane::Weapons
