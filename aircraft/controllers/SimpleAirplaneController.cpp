/*
 * Flies a computer-controlled airplane with two repeating timers, one adding thrust and one
 * drawing a new target height. Start and Initialize may come in either order; whichever is second
 * triggers InitializeInternal, which places the airplane, subscribes to its armor and starts the
 * timers. The side chosen there sets the sign of the scale, thrust, steering and elevator. When
 * the armor is destroyed, BeginFall cancels the timers and raises gravity, and the airplane drops.
 */
#include "aircraft/controllers/SimpleAirplaneController.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"
#include "aircraft/flight/AdvancedWingsController.h"
#include "aircraft/flight/FlightParams.h"
#include "aircraft/flight/RigidbodyForcer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Controls::Controllers {

namespace {
constexpr float kTick = 0.02f;            // seconds of game time between thrust ticks
constexpr float kFallGravityScale = 10.0f;
constexpr float kMinDirectionLength = 1e-5f;
}  // namespace

// ---- height keeper

glm::vec2 SimpleAirplaneController::HeightSaver::Direction(float current) {
    // With deltaHeightChange 3, target 104 and current height 100, a friend gets (3, 4) / 5 =
    // (0.6, 0.8) and a mirrored airplane (0.6, -0.8).
    const glm::vec2 v{deltaHeightChange, (lastHeight - current) * static_cast<float>(_heightDirection)};
    const float length = glm::length(v);
    // Avoids dividing by zero when deltaHeightChange is 0 and the airplane is at its target
    // height.
    LastDirection = length <= kMinDirectionLength ? glm::vec2(0.0f) : v / length;
    return LastDirection;
}

float SimpleAirplaneController::HeightSaver::SetNewHeight(float height) {
    // Sorted because std::clamp needs low <= high, whichever way round the designer entered the
    // band. For a band of 50 to 200, a height of 250 becomes 200.
    const float low = std::min(minHeinght, maxHeinght);
    const float high = std::max(minHeinght, maxHeinght);
    lastHeight = engine::Mathf::Approximately(height, -1.0f) ? engine::Random::Range(minHeinght, maxHeinght)
                                                             : std::clamp(height, low, high);
    return lastHeight;
}

// ---- controller

void SimpleAirplaneController::Initialize(const SimpleAirplaneSettings& settings) {
    // Stored before the signal is raised, because a waiting controller runs its placement inside
    // that call and reads these settings.
    _settings = settings;
    if (!onInitialize.Empty()) onInitialize();
    _isInitialized = true;
}

void SimpleAirplaneController::Start() {
    _forcer = gameObject().AddComponent<Flight::RigidbodyForcer>();
    // Initialize came first and found no handler of this controller, so the placement runs now
    // from the stored settings.
    if (_isInitialized) {
        InitializeInternal();
        return;
    }
    engine::Ref<SimpleAirplaneController> self(this);
    initializeHandler_ = onInitialize.Connect([self] {
        if (auto* controller = self.Get()) controller->InitializeInternal();
    });
}

void SimpleAirplaneController::OnDestroy() {
    UnsubscribeArmor();
    if (initializeHandler_ != 0) onInitialize.Disconnect(initializeHandler_);
    initializeHandler_ = 0;
}

void SimpleAirplaneController::InitializeInternal() {
    // Dropping the handler keeps a later Initialize from placing the airplane again; a second
    // SetStart would multiply engineKoeff by the sign once more and turn a mirrored airplane's
    // thrust back.
    if (initializeHandler_ != 0) onInitialize.Disconnect(initializeHandler_);
    initializeHandler_ = 0;
    _isFriend = _settings.type == SimpleAirplaneTypes::Friend;
    // The spawn height is limited to the band and becomes both the start height and the first
    // target, so the airplane begins level with its target. A spawn height of -1 draws a random
    // one.
    const float height = heightSaver.SetNewHeight(_settings.loadPosition.y);
    SetStart(_settings.loadPosition.x, height, _isFriend);
    ApplyDirectionMultiplier();
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->set_gravityScale(1.0f);
    SubscribeArmor();
    // Both names must match the WL_METHOD entries in the header. The period is also the first
    // delay, so the first target holds for t_change seconds.
    InvokeRepeating("IUpdate", kTick, kTick);
    InvokeRepeating("_SetNewHeight", heightSaver.t_change, heightSaver.t_change);
    // Comes after SetStart: if the player is already paused, the hub freezes the body at once and
    // must save the start velocity to restore it on release.
    if (auto* helper = Helper()) helper->SetUpPause();
}

void SimpleAirplaneController::SetStart(float x, float y, bool positive) {
    transform().set_position({x, y, 0.0f});
    transform().set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const float s = positive ? 1.0f : -1.0f;
    // Changes the tuning value in place: 1.5 becomes -1.5 for a mirrored airplane, and IUpdate
    // then pushes against the nose direction.
    heightSaver.engineKoeff *= s;
    heightSaver._heightDirection = positive ? 1 : -1;
    transform().set_localScale({s, 1.0f, 1.0f});
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        const glm::vec3 nose = transform().right();
        body->set_velocity(heightSaver.startSpeed * s * glm::vec2(nose.x, nose.y));
    }
}

void SimpleAirplaneController::ApplyDirectionMultiplier() {
    // A mirrored airplane's elevator turns it the mirrored way, so its deflection is flipped. Surfaces that start
    // later take the sign from their `BotWingInput`.
    for (auto* wings : GetComponentsInChildren<Flight::AdvancedWingsController>(true))
        wings->SetDirectionMultiplier(_isFriend ? 1 : -1);
}

void SimpleAirplaneController::SubscribeArmor() {
    // Makes a repeated call replace the subscription instead of adding a second one.
    UnsubscribeArmor();
    auto* armor = GetComponentInChildren<Fight::Armor::ISimpleArmor>(true);
    if (!armor) {
        engine::Log::Error("Computer-flown airplane " + Path() + " has no armor: it never ends when shot");
        return;
    }
    engine::Ref<SimpleAirplaneController> self(this);
    armorHandler_ = armor->onDestroy.Connect([self] {
        if (auto* controller = self.Get()) controller->OnDestroyCall();
    });
    armor_ = dynamic_cast<engine::Component*>(armor);
}

void SimpleAirplaneController::UnsubscribeArmor() {
    // The armor may be gone before the controller; the cast then gives nullptr and only the stored
    // id and Ref are cleared.
    if (auto* armor = dynamic_cast<Fight::Armor::ISimpleArmor*>(armor_.Get()); armor && armorHandler_ != 0)
        armor->onDestroy.Disconnect(armorHandler_);
    armorHandler_ = 0;
    armor_ = {};
}

SimpleAirplaneControlHelper* SimpleAirplaneController::Helper() {
    if (!_helper.Get()) _helper = GetComponent<SimpleAirplaneControlHelper>();
    return _helper.Get();
}

void SimpleAirplaneController::OnEngineForceChange(float value) { _engineForce = value; }

// Records the status only. The fall comes from OnDestroyCall, which this class connects to the
// same armor signal itself.
void SimpleAirplaneController::OnCrash() { _aliveStatus = AliveStatus::Crashed; }

bool SimpleAirplaneController::BeginFall() {
    // An airplane already falling or about to be destroyed is left alone, and the false result
    // tells the caller that the end was not started by this call.
    if (_falling || IsDestroyRequested() || gameObject().IsDestroyRequested()) return false;
    _falling = true;
    CancelInvoke();
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->set_gravityScale(kFallGravityScale);
    return true;
}

void SimpleAirplaneController::OnDestroyCall() {
    // A friend or target is removed by its spawner.
    BeginFall();
}

void SimpleAirplaneController::IUpdate() {
    auto* forcer = _forcer.Get();
    if (!forcer) return;
    // The factors multiply: with an engineKoeff of -2 and an engine factor of 0.1, the thrust is
    // -0.2 times scale and density.
    const std::array<float, 4> factors{forcer->Aspect(), Params::Air::Dencity(), _engineForce,
                                       heightSaver.EngineKoeff()};
    forcer->AddForce(forcer->Module(factors));
}

// -1 asks for a random draw. Only the target changes here; the airplane moves toward it through
// the steering that reads Direction.
void SimpleAirplaneController::_SetNewHeight() { heightSaver.SetNewHeight(-1.0f); }

}  // namespace Game::Airplane::Controls::Controllers

WL_DEFINE_RECORD(Game::Airplane::Controls::Controllers::SimpleAirplaneSettings, type, loadPosition)
WL_DEFINE_RECORD(Game::Airplane::Controls::Controllers::SimpleAirplaneController::HeightSaver, t_change, minHeinght,
                 maxHeinght, startSpeed, engineKoeff, deltaHeightChange)
WL_DEFINE_FIELDS(Game::Airplane::Controls::Controllers::SimpleAirplaneController, engine::Behaviour, heightSaver)
