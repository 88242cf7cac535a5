/*
 * Sets up a computer-flown enemy and watches its x distance to the player with two repeating
 * checks. One check ends the enemy once it has dropped too far behind, the other runs the
 * spawner's signal. Both do nothing while there is no player object.
 */
#include "aircraft/controllers/EnemyAirplaneController.h"

#include <utility>

#include "aircraft/controllers/IBotFireController.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Controls::Controllers {

void EnemyAirplaneController::Initialize(const SimpleAirplaneSettings& settings, float destroyDeltaX,
                                         float signalDeltaX, std::function<void()> signalAction) {
    _destroyDeltaX = destroyDeltaX;
    _signalDeltaX = signalDeltaX;
    _signalAction = std::move(signalAction);
    if (auto* player = MainAirplaneController::Instance()) _mainAirplaneTransform = &player->gameObject();
    if (auto* gun = FireController()) gun->Initialize();
    else engine::Log::Warning("Enemy airplane " + Path() + " has no automatic gun: it never fires");
    // The base comes last, so the distances, the signal and the player reference are in place
    // before its setup runs.
    SimpleAirplaneController::Initialize(settings);
}

// A field that is unset or holds another kind of component falls through to the child search,
// whose result is stored for the next call.
IBotFireController* EnemyAirplaneController::FireController() {
    if (auto* gun = dynamic_cast<IBotFireController*>(fireController.Get())) return gun;
    auto* found = GetComponentInChildren<IBotFireController>(true);
    if (found) fireController = dynamic_cast<engine::Component*>(found);
    return found;
}

engine::GameObject* EnemyAirplaneController::Player() const { return _mainAirplaneTransform.Get(); }

void EnemyAirplaneController::InitializeInternal() {
    SimpleAirplaneController::InitializeInternal();
    // The checks are started by name, so renaming one means changing these strings, the
    // `CancelInvoke` call and the method list together.
    InvokeRepeating("CheckForDestroyUpdate", 0.0f, 1.0f);
    InvokeRepeating("CheckSignalUpdate", 0.0f, 0.5f);
}

void EnemyAirplaneController::CheckForDestroyUpdate() {
    if (_destroyed) return;
    const auto* player = Player();
    if (!player) return;
    // With a destroy distance of 50, a player at 200 and an enemy at 140 give 60, which ends the
    // enemy.
    if (player->transform().position().x - transform().position().x > _destroyDeltaX) OnDestroyCall();
}

void EnemyAirplaneController::CheckSignalUpdate() {
    if (_signaled) return;
    const auto* player = Player();
    if (!player) return;
    // The difference has no lower limit, so an enemy already behind the player signals as well.
    if (transform().position().x - player->transform().position().x < _signalDeltaX) {
        // Set before the callback, so a check made from inside it can't signal twice.
        _signaled = true;
        if (_signalAction) _signalAction();
        CancelInvoke("CheckSignalUpdate");
    }
}

void EnemyAirplaneController::OnDestroyCall() {
    if (_destroyed) return;
    // A refused fall leaves `_destroyed` false, so a later call can try again.
    if (!BeginFall()) return;
    _destroyed = true;
    heightSaver.SetNewHeight(0.0f);
    engine::Runtime::Current().Destroy(&gameObject(), kRemoveDelay);
}

}  // namespace Game::Airplane::Controls::Controllers

WL_DEFINE_FIELDS(Game::Airplane::Controls::Controllers::EnemyAirplaneController,
                 Game::Airplane::Controls::Controllers::SimpleAirplaneController, fireController)
