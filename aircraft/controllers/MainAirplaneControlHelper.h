#pragma once
// The player airplane's hub: it counts the ready reports of the airplane's armors, armor icons and parts, and once
// the three counts equal the designer's expected counts exactly it releases the airplane, binds every armor to its
// part and icon, sets the body's mass and sorts the engine and propeller registries, then announces the airplane as
// loaded. It pauses and releases the airplane (a paused airplane is a static body), places it, and caches the
// airplane's pieces for everyone else.
//
// Ready counts that overshoot an expected count leave the airplane waiting for ever; the hub logs that once per
// kind, naming the airplane and the counts. A wiring that finds an armor without its icon or its part logs the
// error and leaves the airplane unloaded.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "aircraft/armor/ArmorComponentsAmmount.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Settings::Game {
class GameSettings;
}

namespace Game::Fight::Armor {
class FriendArmorController;
}

namespace Game::Boosters {
class BoostersController;
}

namespace Game::Airplane::Components {
class EngineSoundValue;
}

namespace Game::Airplane::Upgrades {
class SurfaceArmorUpgrade;
class LightWeightMaterialsUpgrade;
class BombUpgrade;
class FireUpgrade;
}  // namespace Game::Airplane::Upgrades

namespace Game::Airplane::Controls::Controllers {

class IBaseTextureController;
class ResetStateController;

class MainAirplaneControlHelper : public engine::Behaviour, public IPlayerAirplaneHub {
public:
    /// The registered player hub, or nullptr (for use within the caller's call).
    static MainAirplaneControlHelper* Instance();
    static bool IsLoaded();
    /// Stores the flag; false clears `Instance`; true raises the instance's `onAirplaneLoaded`.
    static void SetIsLoaded(bool value);
    /// Holds until the player airplane is loaded (`co_await MainAirplaneControlHelper::LoadAwait()`).
    static engine::WaitAwaitable LoadAwait();

    /// Raised once the airplane is wired.
    engine::Signal<> onAirplaneLoaded;
    /// Raised with the new state whenever the airplane is paused or released.
    engine::Signal<bool> onAirplanePaused;

    /// The aiming marker, shown while the player's aim flag is on.
    engine::Ref<engine::GameObject> aimObject;

    /// Registers this hub when none is registered and marks the airplane not loaded; otherwise nothing.
    void Initialize();

    bool IsPaused() const { return _isPaused; }
    /// A paused airplane is a static body; a release restores the velocity it had when paused. Every call repeats
    /// all steps, also with the value it already has.
    void SetIsPaused(bool value);
    /// False from a pause until 1 s of game time after the next release: the game-over check waits meanwhile.
    bool CheckSpeedNullEnabled() const { return _checkSpeedNullEnabled; }
    /// The delayed end of a release.
    void CheckSpeedNullActivate();

    /// Puts the root at (x, y, 0) with the rotation (degrees).
    void SetUpTransform(glm::vec2 position, float degrees);
    /// Remembers `velocity` for the next release and sets it on the body.
    void SetUpVelocity(glm::vec2 velocity);

    /// The wiring: runs once, when the three ready counts equal the expected counts and the airplane is not loaded.
    /// A wiring that failed is not tried again (it would bind the pieces it reached twice).
    void TryCreateDependences();

    /// Every 1 s: unlocks at most one height achievement whose bound the airplane reached.
    void TryUnlockAchievements();
    void StartAchievementsTimer();
    void StopAchievementsTimer();

    // ---- IAirplaneControlHelper
    bool IsBot() const override { return false; }
    engine::Rigidbody2D* RigidBody() override;
    IFxManager* FxManager() override;
    void SetReady(std::uint16_t kind) override;

    // ---- IPlayerAirplaneHub and the other cached pieces (nullptr when missing; for use within the caller's call)
    Upgrades::EngineUpgrade* EngineUpgrade() override;
    Upgrades::FuelUpgrade* FuelUpgrade() override;
    Upgrades::PropellerUpgrade* PropellerUpgrade() override;
    Upgrades::GearUpgrade* GearUpgrade() override;
    Upgrades::SurfaceArmorUpgrade* SurfaceArmorUpgrade();
    Upgrades::LightWeightMaterialsUpgrade* LightWeightMaterialsUpgrade();
    Upgrades::BombUpgrade* BombUpgrade();
    Upgrades::FireUpgrade* FireUpgrade();
    engine::Transform& Transform() const { return transform(); }
    Components::EngineSoundValue* EngineSound();
    IBaseTextureController* BaseTextureController();
    Controllers::ResetStateController* ResetStateController();
    Boosters::BoostersController* BoostersController();

    /// The armors collected by the wiring, in hierarchy order (for use within the caller's call).
    std::vector<Fight::Armor::FriendArmorController*> ArmorControllers() const;
    /// The surface plates' start hit points summed by the wiring.
    float SurfaceArmorsMaxHp() const { return _surfaceArmorsMaxHp; }
    /// Ready reports counted per kind (armor, icon, part).
    const std::array<std::int16_t, 3>& ReadyCounts() const { return _readyComponentNums; }
    const Fight::Armor::ArmorComponentsAmmount& ArmorSettings() const { return _armorSettings; }
    /// The bounds of the height achievements still to unlock, ascending.
    const std::vector<int>& HeightsForUnlock() const { return _heightsForUnlock; }

    WL_FIELDS(MainAirplaneControlHelper)
    WL_METHODS(MainAirplaneControlHelper, engine::Behaviour,
               WL_METHOD(MainAirplaneControlHelper, CheckSpeedNullActivate),
               WL_METHOD(MainAirplaneControlHelper, TryUnlockAchievements))

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Wire();
    void OnChangeSurfaceArmorHP();
    void CollectHeightAchievements();
    void ReportOvershoot();
    void ShowAim(bool value);

    // Designer fields.
    Fight::Armor::ArmorComponentsAmmount _armorSettings;

    // State.
    bool _checkSpeedNullEnabled = true;
    bool _isPaused = false;
    float _surfaceArmorsMaxHp = 0.0f;
    std::array<std::int16_t, 3> _readyComponentNums{};
    std::array<bool, 3> overshootLogged_{};
    glm::vec2 _lastVelocity{0.0f};
    std::vector<int> _heightsForUnlock;
    std::vector<engine::Ref<Fight::Armor::FriendArmorController>> _armorControllers;
    std::vector<engine::Ref<Fight::Armor::FriendArmorController>> _surfaceArmors;
    std::vector<std::pair<engine::Ref<engine::Component>, engine::Signal<std::int32_t>::Id>> surfaceHandlers_;
    bool wiringFailed_ = false;
    std::uint64_t aimHandler_ = 0;
    std::weak_ptr<::Settings::Game::GameSettings> aimRecord_;

    // Cached pieces, each looked up on first use.
    engine::Ref<engine::Rigidbody2D> _body;
    engine::Ref<engine::Component> _fxManager;
    engine::Ref<engine::Component> _baseTextureController;
    engine::Ref<Components::EngineSoundValue> _engineSound;
    engine::Ref<Controllers::ResetStateController> _resetStateController;
    engine::Ref<Boosters::BoostersController> _boostersController;
    engine::Ref<Upgrades::EngineUpgrade> _engineUpgrade;
    engine::Ref<Upgrades::FuelUpgrade> _fuelUpgrade;
    engine::Ref<Upgrades::PropellerUpgrade> _propellerUpgrade;
    engine::Ref<Upgrades::GearUpgrade> _gearUpgrade;
    engine::Ref<Upgrades::SurfaceArmorUpgrade> _surfaceArmorUpgrade;
    engine::Ref<Upgrades::LightWeightMaterialsUpgrade> _lightWeightMaterialsUpgrade;
    engine::Ref<Upgrades::BombUpgrade> _bombUpgrade;
    engine::Ref<Upgrades::FireUpgrade> _fireUpgrade;
};

}  // namespace Game::Airplane::Controls::Controllers
