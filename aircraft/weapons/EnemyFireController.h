#pragma once
// A ground gun that fires on its own from its start, at its own angle within `dispersionAngle`, drawing its shots
// from a pool of tracers (one in single-shot mode) that a clean-up clears every period. It hits only an armor with
// lanes, on the hit collider's object or in its parents, when one of its lanes is the shot's lane.
#include <cstdint>

#include <glm/vec2.hpp>

#include "aircraft/weapons/GroundFireController.h"
#include "aircraft/weapons/TrackRenderer.h"

namespace Game::Airplane::Weapons {

class EnemyFireController : public GroundFireController {
public:
    float BaseAngle() const { return _baseAngle; }
    void SetDamage(std::int32_t value) { damage_ = value; }
    /// Seconds a tracer stays (after the start's clamp).
    float TimeHitAlive() const { return timehitAlive; }
    const TrackRenderer& Tracks() const { return _track_renderer; }
    /// Clears the tracers older than their lifetime; ends itself once firing stopped and every tracer is off.
    void DeactivateTracks();

    WL_FIELDS(EnemyFireController)
    WL_METHODS(EnemyFireController, GroundFireController, WL_METHOD(EnemyFireController, DeactivateTracks))

protected:
    void Start() override;
    FireData NextShot() override;
    Fight::Armor::ISimpleArmor* Eligible(const engine::RaycastHit2D& hit, std::int32_t lane) const override;
    void ShowTracer(glm::vec2 start, glm::vec2 end) override;
    void TracksOn() override { _track_renderer.ActivateAll(); }
    void TracksOff() override { _track_renderer.DeactivateAll(); }
    void OnFireStarted() override;

private:
    glm::vec2 dispersionAngle{0.0f};
    std::int32_t hardModeDamage = 0;
    float timehitAlive = 0.0f;
    std::int32_t hitsAliveCnt = 1;
    TrackRenderer _track_renderer;
    float _baseAngle = 0.0f;
};

}  // namespace Game::Airplane::Weapons
