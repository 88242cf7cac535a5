#pragma once
// A flak gun: fires time-fused shells (AntiaircraftMissileController) either at a fixed angle and distance or at
// the point of the aim provider on its own object, and turns its barrel (the child "Pivot") to the shot.
//
// The shell comes from the scene's runtime resources (kind `Missile`, by `missileResource.ObjectName`) when the gun
// starts (by `missileName`); a gun that gets none logs an error naming itself and never fires. A tracking gun without an aim provider
// fires at the fixed angle and distance, with an error. Every period of game time (`_shootDeltaTime`) one shell
// leaves; a period of 0 fires one shell per start of fire.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "aircraft/weapons/IGun.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/RuntimeResource.h"

namespace engine {
class Transform;
}

namespace Game::Airplane::Weapons {

class AntiaircraftGunController : public engine::Behaviour, public IGun {
public:
    /// Alternative muzzle-sound objects; one, chosen at random, is created under the gun per shell.
    std::vector<engine::TemplateRef> randomFxSounds;
    /// The muzzle effect, created under `fxParent` per shell.
    engine::TemplateRef fxEffect;
    engine::Ref<engine::Transform> fxParent;
    bool _global_showTrack = true;
    bool _b_trackTarget = false;
    /// Start firing by itself, 0.5 s after the gun starts or is switched on.
    bool shootOnStart = true;
    /// Seconds of game time between shells; 0: one shell per start of fire.
    float _shootDeltaTime = 1.0f;
    /// World units to the burst point when not tracking.
    float _shooting_distance = 0.0f;
    /// Random addition to the distance, minimum and maximum (world units).
    glm::vec2 dispersionLength{0.0f, 3.0f};
    /// The name of the scene's shell object this gun fires (`missileResource.ObjectName`).
    std::string missileName;
    /// The shell object; filled when the gun starts.
    Common::RuntimeResource missileResource;
    /// Keep the barrel turned to the aim point between shots.
    bool updatePivotRotation = false;
    /// The fixed firing angle and its random addition, degrees.
    float baseAngle = 90.0f;
    glm::vec2 dispersionAngle{1.0f, 5.0f};

    // ---- IGun
    bool b_trackTarget() const override { return _b_trackTarget; }
    ITakeAim* takeAim() override;
    bool GlobalShowTrack() const override { return _global_showTrack; }
    float shootFrequency() const override { return _shootDeltaTime == 0.0f ? 0.0f : 1.0f / _shootDeltaTime; }
    float shootingDistance() const override { return _shooting_distance; }
    void StartFire() override;
    void StopFire() override;
    void InvFire() override;
    void Fire(MissileData missile) override;

    bool IsReady() const { return _isReady; }
    bool IsFiring() const { return _isFiring; }
    bool IsSingleHit() const { return isSingleHit; }
    /// Turns the barrel to the aim point when tracking.
    void UpdatePivot();

    /// The signed angle (degrees, counter-clockwise positive) from `facing` to the direction from `from` to `to`.
    static float AimAngle(glm::vec2 facing, glm::vec2 from, glm::vec2 to);

    WL_FIELDS(AntiaircraftGunController)
    WL_METHODS(AntiaircraftGunController, engine::Behaviour, WL_METHOD(AntiaircraftGunController, StartFire),
               WL_METHOD(AntiaircraftGunController, InvFire), WL_METHOD(AntiaircraftGunController, UpdatePivot))

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr std::string_view kInvFire = "InvFire";
    static constexpr std::string_view kUpdatePivot = "UpdatePivot";

    engine::Transform* Pivot();
    /// The aim point, or nullptr when tracking has no provider (logged once).
    ITakeAim* TrackingAim();

    bool _isReady = false;
    bool _isFiring = false;
    bool isSingleHit = false;
    bool aimMissingLogged_ = false;
    engine::Ref<engine::Component> takeAim_;
    engine::Ref<engine::Transform> pivot_;
};

}  // namespace Game::Airplane::Weapons
