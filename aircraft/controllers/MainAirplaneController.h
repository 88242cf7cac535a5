#pragma once
// The player airplane's controller: the one registered instance runs the flight tick every 0.02 s of game time
// (heights, speed, the thrust, then the air density ratio for the next tick, then the display's arc and dial) and
// the display's read-outs every 0.3 s, and keeps the airplane's alive status.
//
// The thrust of a tick reads the density ratio the previous tick wrote, so the first thrust of a flight flies with
// the ratio the previous flight left (0 at program start): above height 600 that first thrust is 0.
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "aircraft/components/IResetState.h"
#include "engine/base/Signal.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Game::Airplane::Flight {
class RigidbodyForcer;
}

namespace Game::Airplane::Controls::Controllers {

class MainAirplaneControlHelper;

namespace Utils {
/// World values to displayed values.
struct Params {
    /// World speed (units per second) to displayed speed.
    static constexpr float SPEED_MULTIPLIER = 9.72f;
    /// World height (units) to displayed height.
    static constexpr float HEIGHT_MULTIPLIER = 11.0f;
};
}  // namespace Utils

enum class AliveStatus : std::int32_t { Ok = 0, Damaged = 1, Crashed = 2 };
WL_ENUM(AliveStatus, Ok, Damaged, Crashed)

class MainAirplaneController : public Core::Singleton<MainAirplaneController>, public IResetState {
public:
    /// Places a freshly created airplane: the hub registers, the root goes to `position` with `rotationDegrees`,
    /// the body takes `velocity` when given, then the wiring is tried once.
    void Initialize(glm::vec2 position, float rotationDegrees, std::optional<glm::vec2> velocity = std::nullopt);

    AliveStatus GetAliveStatus() const { return _aliveStatus; }
    /// World units per second: the body's velocity (x, y, 0) of the last flight tick.
    glm::vec3 Speed() const { return _speed; }
    /// World units: the root's y of the last flight tick (may be negative).
    float InternalHeight() const { return _internalHeight; }
    /// World units: max(0, InternalHeight).
    float RadarHeight() const { return _radarHeight; }
    void SetRadarHeight(float value);
    /// World units per second: the vertical speed.
    float DivingSpeed() const { return _speed.y; }
    /// 1 while the airplane is `Ok`, else 0 (the thrust's alive factor).
    float AirplaneStateValue() const { return _aliveStatus == AliveStatus::Ok ? 1.0f : 0.0f; }
    /// The world force the last thrust tick added (zero before the first).
    glm::vec2 LastThrust() const { return _lastThrust; }

    /// The hub on the same object (nullptr when it has none; for use within the caller's call).
    MainAirplaneControlHelper* Helper();

    /// `Ok` becomes `Damaged` and the propellers stop turning; otherwise nothing.
    void DamageAirplane();
    /// Shows the wreck texture, becomes `Crashed` and stops the propellers.
    void CrashAirplane();
    /// The repair: back to `Ok`; true.
    bool ResetState() override;

    void IStartUpdate();
    void IStopUpdate();
    /// One flight tick.
    void InternalUpdate();
    /// One read-out tick.
    void IrUpdateShowUi();

    WL_FIELDS(MainAirplaneController)
    WL_METHODS(MainAirplaneController, Core::SingletonBase,
               WL_METHOD(MainAirplaneController, InternalUpdate),
               WL_METHOD(MainAirplaneController, IrUpdateShowUi))

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void SubscribeStartPosition();
    void UnsubscribeStartPosition();

    AliveStatus _aliveStatus = AliveStatus::Ok;
    glm::vec3 _speed{0.0f};
    float _internalHeight = 0.0f;
    float _radarHeight = 0.0f;
    glm::vec2 _lastThrust{0.0f};
    engine::Ref<MainAirplaneControlHelper> _helper;
    engine::Ref<Flight::RigidbodyForcer> _forcer;
    engine::Signal<>::Id startPositionHandler_ = 0;
};

}  // namespace Game::Airplane::Controls::Controllers
