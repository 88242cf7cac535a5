#pragma once
// What every kind of control point shares: the landing event, presence of the airplane's control-point detector
// (a collider on layer 19 entering or leaving the point's trigger area; every other collider is ignored), and the
// registration with the scene's `ControlPointAggregator` while the point is enabled. `Exit` is published by name,
// so scene data can bind it to an event (nothing in the code calls it).
//
// A kind gives its number, its loss rule, its landing conditions and what a landing does.
#include <any>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/physics/ITrigger2DHandler.h"
#include "gameplay/control_points/IControlPoint.h"

namespace Settings::Game {
class GameSettings;
}

namespace Game::ControlPoints {

/// `PointType` of the start-area, pilot-school and special points (two names share 1; nothing reads it).
enum class PointType : int { Null = 0, Control = 1, Repair = 1 };

class ControlPoint : public engine::Behaviour, public IControlPoint, public engine::ITrigger2DHandler {
public:
    /// Raised with the point's number when a landing here is processed.
    engine::Signal<int> onSuccessLanded;

    HandlerId AddSuccessLanded(LandedHandler handler) override { return onSuccessLanded.Connect(std::move(handler)); }
    void RemoveSuccessLanded(HandlerId id) override { onSuccessLanded.Disconnect(id); }
    bool AlreadyEntered() const override { return alreadyEntered_; }
    void Exit() override { alreadyEntered_ = false; }

    /// The point's centre: its object's world position (world units).
    glm::vec2 Centre() const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    WL_METHODS(ControlPoint, engine::Behaviour, WL_METHOD(ControlPoint, Exit))

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The player hub places the airplane at `completion.StartPoint(centre)` with no rotation and gives it the
    /// completion's start velocity; nothing without a hub.
    void Relaunch(Airplane::Params::ResourceCompletion& completion) const;
    /// The start point's number (`LevelLoadController::InitialCheckPoint`), none before it is known.
    static std::optional<int> InitialPointNum();
    /// The loaded progress record; std::logic_error when none is loaded.
    static ::Settings::Game::GameSettings& Progress();
    /// `Statistics::SuccessfulBoarding` + 1 on the loaded progress record.
    static void AddSuccessfulLanding();

    /// The player airplane's state as the landing conditions read it.
    static bool AirplaneIs(int aliveStatus);
    static bool AirplaneNotCrashed();
    static bool GearNormal();
    static bool PilotAlive();
    /// At least one propeller whose thrust is not locked (false without propellers).
    static bool AnyPropellerFree();

    /// Raises `GameEnd` with [type, success, before the panel opens, after it opened, before the next scene].
    static void RaiseGameEnd(std::any type, bool success, std::function<void()> beforeOpen,
                             std::function<void()> afterOpen = {}, std::function<void()> beforeLeave = {});

    bool alreadyEntered_ = false;

private:
    static bool IsDetector(const engine::Collider2D& other);
};

}  // namespace Game::ControlPoints
