/*
 * Drives the player airplane's flight and keeps its alive status. Awake installs the damage and
 * crash entry points and registers the hub, then Start adds the forcer and starts two timers: a
 * fast one that moves the airplane and stores speed and height, and a slow one that shows the
 * stored values in display units. The forcer reads the status through a callback. The hub is
 * looked up on the same object and may be missing, so each use checks it.
 */
#include "aircraft/controllers/MainAirplaneController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "aircraft/armor/CrashSources.h"
#include "aircraft/boosters/ReactiveForceBooster.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/controllers/FlightDisplay.h"
#include "aircraft/controllers/HubSources.h"
#include "aircraft/controllers/IBaseTextureController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/flight/FlightParams.h"
#include "aircraft/flight/RigidbodyForcer.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Controls::Controllers {

namespace {
// In seconds: 50 flight ticks a second, against a readout about every 15th tick.
constexpr float kFlightTick = 0.02f;
constexpr float kReadoutTick = 0.3f;
}  // namespace

void MainAirplaneController::Awake() {
    Core::Singleton<MainAirplaneController>::Awake();
    // The base class decides on the registration, so this test follows it; an instance that is not
    // registered must not go on to set up the crash entry points or the hub.
    if (!IsRegisteredInstance()) return;
    // The crash sensors and damage events sit on the parts' armors, which cannot name this class.
    Fight::Armor::CrashSources::SetDamageAirplane([] {
        if (auto* controller = Instance()) controller->DamageAirplane();
    });
    Fight::Armor::CrashSources::SetCrashAirplane([] {
        if (auto* controller = Instance()) controller->CrashAirplane();
    });
    if (auto* helper = Helper()) helper->Initialize();
}

void MainAirplaneController::Start() {
    auto* forcer = gameObject().AddComponent<Flight::RigidbodyForcer>();
    engine::Ref<MainAirplaneController> self(this);
    // Reads through a Ref, so the forcer gets "not alive" once the controller is gone.
    forcer->SetAliveSource([self] {
        const auto* controller = self.Get();
        return controller && controller->GetAliveStatus() == AliveStatus::Ok;
    });
    forcer->SetBoostSource([] { return Boosters::ReactiveForceBooster::ReactiveBoostAspect(); });
    _forcer = forcer;
    IStartUpdate();
    SubscribeStartPosition();
}

void MainAirplaneController::OnDisable() { UnsubscribeStartPosition(); }

void MainAirplaneController::SubscribeStartPosition() {
    auto* helper = Helper();
    // A handler id other than 0 means subscribed, so a repeated call cannot connect twice.
    if (!helper || startPositionHandler_ != 0) return;
    startPositionHandler_ = helper->onAirplaneLoaded.Connect([] { HubSources::StartPosition(); });
}

void MainAirplaneController::UnsubscribeStartPosition() {
    if (startPositionHandler_ == 0) return;
    // Uses the cached hub only, so no new lookup happens while the object is being disabled.
    if (auto* helper = _helper.Get()) helper->onAirplaneLoaded.Disconnect(startPositionHandler_);
    startPositionHandler_ = 0;
}

MainAirplaneControlHelper* MainAirplaneController::Helper() {
    if (!_helper) _helper = GetComponent<MainAirplaneControlHelper>();
    return _helper.Get();
}

void MainAirplaneController::Initialize(glm::vec2 position, float rotationDegrees, std::optional<glm::vec2> velocity) {
    auto* helper = Helper();
    if (!helper) return;
    helper->Initialize();
    helper->SetUpTransform(position, rotationDegrees);
    if (velocity) helper->SetUpVelocity(*velocity);
    // Comes last because the wiring releases the airplane with the remembered velocity. It has no
    // effect while reports are still due; the last report then starts the wiring.
    helper->TryCreateDependences();
}

// Below zero the radar height reads 0, while _internalHeight keeps the raw value: y = -3 gives 0
// and -3.
void MainAirplaneController::SetRadarHeight(float value) { _radarHeight = std::max(0.0f, value); }

void MainAirplaneController::DamageAirplane() {
    // Only an intact airplane can become damaged, so a late damage event does not turn a crashed
    // one back.
    if (_aliveStatus != AliveStatus::Ok) return;
    _aliveStatus = AliveStatus::Damaged;
    if (auto* helper = Helper()) {
        if (auto* propellers = helper->PropellerUpgrade()) propellers->SetStopAnimatorState();
    }
}

// Unlike damage, a crash is taken from any status, and a repeated call runs all steps again.
void MainAirplaneController::CrashAirplane() {
    auto* helper = Helper();
    if (helper) {
        if (auto* textures = helper->BaseTextureController()) textures->EnableDestroyTexture();
    }
    _aliveStatus = AliveStatus::Crashed;
    if (helper) {
        if (auto* propellers = helper->PropellerUpgrade()) propellers->SetStopAnimatorState();
    }
}

bool MainAirplaneController::ResetState() {
    _aliveStatus = AliveStatus::Ok;
    return true;
}

void MainAirplaneController::IStartUpdate() {
    InvokeRepeating("InternalUpdate", kFlightTick, kFlightTick);
    InvokeRepeating("IrUpdateShowUi", kFlightTick, kReadoutTick);
    if (auto* helper = Helper()) helper->StartAchievementsTimer();
}

void MainAirplaneController::IStopUpdate() {
    // The names must match those in IStartUpdate, or the timers would keep running.
    CancelInvoke("InternalUpdate");
    CancelInvoke("IrUpdateShowUi");
    if (auto* helper = Helper()) helper->StopAchievementsTimer();
}

void MainAirplaneController::InternalUpdate() {
    const float y = transform().position().y;
    _internalHeight = y;
    SetRadarHeight(y);

    auto* helper = Helper();
    auto* body = helper ? helper->RigidBody() : nullptr;
    // Without a body the speed counts as zero, and height and display are still updated.
    const glm::vec2 velocity = body ? body->velocity() : glm::vec2(0.0f);
    _speed = {velocity.x, velocity.y, 0.0f};

    // The thrust reads the density of the ratio written by the previous tick; the new ratio follows it.
    if (auto* forcer = _forcer.Get()) {
        _lastThrust = forcer->Module(forcer->BaseModifiers());
        forcer->AddForce(_lastThrust);
    }
    // Uses the raw height, so the ratio goes negative below zero; half of maxHeight gives 0.5.
    Params::Air::SetAttenuateRatio(y / Params::Air::maxHeight);

    if (auto* display = FlightDisplay::Display()) {
        display->SetAirplaneSpeedRound(glm::length(_speed));
        display->SetAirplaneHeightIndicator(_radarHeight);
    }
}

// Takes no measurements: it shows what the latest InternalUpdate stored, so the figures can be up
// to one flight tick old.
void MainAirplaneController::IrUpdateShowUi() {
    if (auto* display = FlightDisplay::Display()) {
        display->SetAirplaneSpeed(glm::length(_speed) * Utils::Params::SPEED_MULTIPLIER);
        display->SetAirplaneHeight(_radarHeight * Utils::Params::HEIGHT_MULTIPLIER);
    }
}

}  // namespace Game::Airplane::Controls::Controllers

WL_DEFINE_FIELDS(Game::Airplane::Controls::Controllers::MainAirplaneController, Core::SingletonBase)
