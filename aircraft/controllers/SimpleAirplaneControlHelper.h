#pragma once
// The hub of a computer-flown airplane: it counts the ready reports of its armor and its damage model and, once both
// counts equal the designer's expected counts, binds the damage model to the armor, routes the armor's destruction to
// the wreck texture and the controller, and the damage model's engine factor to the controller, then announces the
// airplane as loaded. Icon reports never come from a bot (its expected icon count is 0). It follows the player
// airplane's pause: a paused bot is a static body and gets back the velocity it had.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "aircraft/armor/ArmorComponentsAmmount.h"
#include "aircraft/controllers/IAirplaneControlHelper.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class GameObject;
class LineRenderer;
class Rigidbody2D;
}  // namespace engine

namespace Game::Airplane::Components {
class EngineSoundValue;
}

namespace Game::Airplane::Controls::Controllers {

class IBaseTextureController;
class MainAirplaneControlHelper;
class SimpleAirplaneController;

class SimpleAirplaneControlHelper : public engine::Behaviour, public IAirplaneControlHelper {
public:
    /// Raised once the armor and the damage model are bound.
    engine::Signal<> onAirplaneLoaded;

    bool IsPaused() const { return _isPaused; }
    /// A paused bot is static and remembers its velocity; a release makes it dynamic and restores that velocity.
    void SetPause(bool value);
    /// Follows the player airplane's pause from now on (nothing when no player airplane exists), pausing at once
    /// when the player is paused; the following ends when this hub is disabled.
    void SetUpPause();
    bool FollowsPlayerPause() const { return pauseHandler_ != 0; }

    /// Ready reports counted per kind (armor, icon, damage model).
    const std::array<std::int16_t, 3>& ReadyCounts() const { return _readyComponentNums; }
    bool IsWired() const { return wired_; }

    /// The wreck and damage textures (nullptr when the airplane has none; for use within the caller's call).
    IBaseTextureController* BaseTextureController();
    Components::EngineSoundValue* EngineSound();

    // ---- IAirplaneControlHelper
    bool IsBot() const override { return true; }
    engine::Rigidbody2D* RigidBody() override;
    IFxManager* FxManager() override;
    /// Counts an armor (0) or the damage model (2); every other kind is ignored.
    void SetReady(std::uint16_t kind) override;

    WL_FIELDS(SimpleAirplaneControlHelper)

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryWire();
    void StopFollowingPause();

    // Designer fields (the line renderer and the controller reference are read by nothing).
    Fight::Armor::ArmorComponentsAmmount _armorSettings;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<SimpleAirplaneController> _airplaneController;

    bool _isPaused = false;
    bool wired_ = false;
    glm::vec2 _lastVelocity{0.0f};
    std::array<std::int16_t, 3> _readyComponentNums{};
    engine::Ref<engine::Rigidbody2D> _body;
    engine::Ref<engine::Component> _fxManager;
    engine::Ref<engine::Component> _baseTextureController;
    engine::Ref<Components::EngineSoundValue> _engineSound;
    engine::Ref<MainAirplaneControlHelper> playerHub_;
    engine::Signal<bool>::Id pauseHandler_ = 0;
};

}  // namespace Game::Airplane::Controls::Controllers
