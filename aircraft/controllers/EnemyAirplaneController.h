#pragma once
// A computer-flown enemy: a mirrored `SimpleAirplaneController` that flies against the player airplane and fires at
// it with its automatic gun. Besides its armor's destruction it also ends when it falls more than the destroy
// distance behind the player; once it comes within the signal distance ahead of the player the spawner's signal
// runs, once. An ended enemy falls and its whole object is removed 3 s later.
#include <functional>

#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class GameObject;
}

namespace Game::Airplane::Controls::Controllers {

class IBotFireController;

class EnemyAirplaneController : public SimpleAirplaneController {
public:
    /// Seconds of game time between the end of an enemy and the removal of its object.
    static constexpr float kRemoveDelay = 3.0f;

    /// The company spawner's placement: the two distances (world units along x) and the signal, the player
    /// airplane to watch, the automatic gun set up, then the placement of every computer-flown airplane.
    void Initialize(const SimpleAirplaneSettings& settings, float destroyDeltaX, float signalDeltaX,
                    std::function<void()> signalAction);
    using SimpleAirplaneController::Initialize;

    bool Destroyed() const { return _destroyed; }
    bool Signaled() const { return _signaled; }

    /// Every 1 s: the enemy ends once it is more than the destroy distance behind the player.
    void CheckForDestroyUpdate();
    /// Every 0.5 s: the signal runs once the enemy is less than the signal distance ahead of the player.
    void CheckSignalUpdate();
    /// Falls toward the lowest target height and is removed 3 s later. Runs once.
    void OnDestroyCall() override;

    WL_FIELDS(EnemyAirplaneController)
    WL_METHODS(EnemyAirplaneController, SimpleAirplaneController,
               WL_METHOD(EnemyAirplaneController, CheckForDestroyUpdate),
               WL_METHOD(EnemyAirplaneController, CheckSignalUpdate))

protected:
    void InitializeInternal() override;

private:
    IBotFireController* FireController();
    engine::GameObject* Player() const;

    // Designer field: the automatic gun (looked up in the children when not set).
    engine::Ref<engine::Component> fireController;

    engine::Ref<engine::GameObject> _mainAirplaneTransform;
    float _destroyDeltaX = 0.0f;
    float _signalDeltaX = 0.0f;
    bool _destroyed = false;
    bool _signaled = false;
    std::function<void()> _signalAction;
};

}  // namespace Game::Airplane::Controls::Controllers
