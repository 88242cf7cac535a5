#pragma once
// A time-fused flak shell. `Initialize` turns it by the order's angle divided by its own z scale and sends it
// `Length` units along its x axis turned once more by its own rotation: a shell authored with z scale 2 flies at
// the ordered angle, one with scale 1 at twice that angle. It moves 1.1 units every 0.02 s of game time (55 units
// per second) and bursts `Length` / 55 s after it starts: the trail goes off, the burst effect and the damage areas
// of `hits` come on, the sprite hides, and the object is removed 1 s later.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "aircraft/weapons/IMissile.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace Game::Airplane::Weapons {

class AntiaircraftMissileController : public engine::Behaviour, public IMissile {
public:
    /// World units per second of every shell.
    static constexpr float kSpeed = 55.0f;

    /// World units moved per 0.02-s tick.
    float maxDeltaPerFrame = 1.1f;
    /// Objects switched on at the burst (the damage areas).
    std::vector<engine::Ref<engine::GameObject>> hits;
    /// The trail line.
    engine::Ref<engine::LineRenderer> track_renderer;
    /// The burst effect object.
    engine::Ref<engine::GameObject> Explosion;
    /// The burst shakes the scene's camera.
    bool shakeCamera = false;

    const MissileData& missileInfo() const override { return missileInfo_; }
    void Initialize(MissileData missileInfo) override;
    engine::Routine CStart() override;
    void Translate() override;
    void Explode() override;
    void ShowTrack() override;
    void InvDeactivateTrack() override;

    bool isReady() const { return isReady_; }
    /// World position of the burst point.
    glm::vec3 destinationPosition() const { return destinationPosition_; }
    /// Seconds from the start of the flight to the burst.
    float t_hit() const { return t_hit_; }

    WL_FIELDS(AntiaircraftMissileController)
    WL_METHODS(AntiaircraftMissileController, engine::Behaviour, WL_METHOD(AntiaircraftMissileController, Translate),
               WL_METHOD(AntiaircraftMissileController, Explode))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr std::string_view kTranslate = "Translate";

    bool isReady_ = false;
    bool showTrack_ = false;
    glm::vec3 destinationPosition_{0.0f};
    float t_hit_ = 0.0f;
    MissileData missileInfo_;
    engine::Ref<engine::SpriteRenderer> renderer_;
};

}  // namespace Game::Airplane::Weapons
