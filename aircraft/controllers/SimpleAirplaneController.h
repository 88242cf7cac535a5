#pragma once
// The controller of a computer-flown airplane (a friend, an air-fight target or an air-defence airplane; enemies use
// `EnemyAirplaneController`): a constant thrust along the nose and a height keeper that the elevator follows through
// the surface's `BotWingInput`, toward a target height drawn anew every `t_change` seconds.
//
// A spawner creates the airplane and calls `Initialize`, before or after the controller starts: the placement runs
// once both have happened. An airplane that is only placed in a scene never flies. Once its armor is destroyed the
// airplane falls (gravity scale 10, every timer cancelled); a second end does nothing more.
//
// The thrust flies with the air density at the player airplane's height, not the bot's own.
#include <cstdint>

#include <glm/vec2.hpp>

#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/controllers/SimpleAirplaneSettings.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Flight {
class RigidbodyForcer;
}

namespace Game::Airplane::Controls::Controllers {

class SimpleAirplaneControlHelper;

class SimpleAirplaneController : public engine::Behaviour {
public:
    /// The height keeper; the first six fields are designer tuning.
    struct HeightSaver {
        /// Seconds between new random target heights.
        float t_change = 10.0f;
        /// World units: the band of target heights.
        float minHeinght = 0.0f;
        float maxHeinght = 0.0f;
        /// World units per second along the nose at placement.
        float startSpeed = 0.0f;
        /// The thrust factor; an enemy's is negated at placement.
        float engineKoeff = 1.0f;
        /// The horizontal part of the steering direction.
        float deltaHeightChange = 1.0f;

        /// World units: the current target height.
        float lastHeight = 0.0f;
        glm::vec2 LastDirection{0.0f};
        /// 1 for friends, -1 for enemies.
        int _heightDirection = 1;

        /// The steering direction at height `current`: (deltaHeightChange, (lastHeight - current) x heightDirection)
        /// normalised, or (0, 0) when its length is at most 1e-5; kept as `LastDirection`.
        glm::vec2 Direction(float current);
        /// -1 (within float tolerance) draws a target uniformly within [minHeinght, maxHeinght]; any other height
        /// is clamped to that band. The result becomes `lastHeight` and is returned.
        float SetNewHeight(float height);
        float EngineKoeff() const { return engineKoeff; }

        WL_FIELDS(HeightSaver)
    };

    /// Raised by `Initialize` when it has handlers (the controller's own placement while it waits for it).
    engine::Signal<> onInitialize;
    HeightSaver heightSaver;

    /// Stores the spawner's settings and places the airplane now, or when the controller starts.
    void Initialize(const SimpleAirplaneSettings& settings);

    AliveStatus GetAliveStatus() const { return _aliveStatus; }
    bool IsFriend() const { return _isFriend; }
    bool IsInitialized() const { return _isInitialized; }
    /// The engine factor the damage model reported (1 at start, 0.1 once the engine is lost).
    float EngineForce() const { return _engineForce; }
    const SimpleAirplaneSettings& Settings() const { return _settings; }
    /// True once the airplane ended (destroyed armor, or an enemy left behind) and falls.
    bool IsFalling() const { return _falling; }

    /// The damage model's engine factor.
    void OnEngineForceChange(float value);
    /// The armor was destroyed.
    void OnCrash();
    /// The end of the airplane: it falls. Runs once; later calls do nothing.
    virtual void OnDestroyCall();

    /// One thrust tick: scale x density x engine factor x engineKoeff along the nose.
    void IUpdate();
    /// A new random target height.
    void _SetNewHeight();

    WL_FIELDS(SimpleAirplaneController)
    WL_METHODS(SimpleAirplaneController, engine::Behaviour,
               WL_METHOD(SimpleAirplaneController, IUpdate),
               WL_METHOD(SimpleAirplaneController, _SetNewHeight))

protected:
    void Start() override;
    void OnDestroy() override;

    /// The placement (once): start pose and speed, gravity, the end on armor destruction, the timers and the
    /// following of the player's pause.
    virtual void InitializeInternal();
    /// Places the root at (x, y, 0) unrotated; an enemy (`positive` false) is mirrored, its engineKoeff negated and
    /// its start velocity reversed.
    void SetStart(float x, float y, bool positive);
    /// The hub on the same object (nullptr when it has none; for use within the caller's call).
    SimpleAirplaneControlHelper* Helper();
    /// Ends the airplane's timers and makes it fall; false when it had already ended.
    bool BeginFall();

private:
    void SubscribeArmor();
    void UnsubscribeArmor();
    void ApplyDirectionMultiplier();

    AliveStatus _aliveStatus = AliveStatus::Ok;
    bool _isFriend = true;
    bool _isInitialized = false;
    bool _started = false;
    bool _placed = false;
    bool _falling = false;
    float _engineForce = 1.0f;
    SimpleAirplaneSettings _settings;
    engine::Ref<Flight::RigidbodyForcer> _forcer;
    engine::Ref<SimpleAirplaneControlHelper> _helper;
    engine::Signal<>::Id initializeHandler_ = 0;
    engine::Ref<engine::Component> armor_;
    engine::Signal<>::Id armorHandler_ = 0;
};

}  // namespace Game::Airplane::Controls::Controllers
