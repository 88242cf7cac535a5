#pragma once
// On the player airplane: once a second of game time it decides whether the flight is lost, or whether the stopped
// airplane has landed at a control point, and it ends a lost flight with "GameEnd" 2 s of game time later (one
// death counted).
//
// A flight is declared lost once: a further `GameOver` after that does nothing, and the manual check answers false.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Controls::Controllers {
class MainAirplaneController;
class MainAirplaneControlHelper;
}  // namespace Game::Airplane::Controls::Controllers

namespace Game::ControlPoints {
class IControlPoint;
}

namespace Game::Modes {


class GameOverChecker : public engine::Behaviour {
public:
    /// Height (world units) below which the airplane is lost.
    static constexpr float kLoseHeight = -25.0f;
    /// Squared speed at or below which the airplane counts as stopped.
    static constexpr float kStopSpeedSquared = 0.001f;
    /// Seconds of game time between the declared loss and the end event.
    static constexpr float kGameOverDelay = 2.0f;
    static constexpr float kCheckPeriod = 1.0f;

    /// Set when a loss was declared; cleared when a checker is created or destroyed and with the flight.
    static bool GameIsOver();
    static void SetGameIsOver(bool value);

    using Points = std::vector<ControlPoints::IControlPoint*>;
    /// The control points judged, in registry order (for use within the caller's call); by default the scene's
    /// registered points (`ControlPointAggregator`). Reset with the flight.
    static void SetPointSource(std::function<Points()> points);

    /// The periodic check.
    void AutoCheck();
    /// The control-point check at once; true unless it ended in a loss (false once the flight is lost).
    bool ManualCheck();
    /// Declares the loss (once); false.
    bool GameOver();
    /// The end of a lost flight.
    void DelayedGameOver();

    WL_FIELDS(GameOverChecker)
    WL_METHODS(GameOverChecker, engine::Behaviour, WL_METHOD(GameOverChecker, AutoCheck),
               WL_METHOD(GameOverChecker, DelayedGameOver))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForAirplane();
    bool InternalCheck();
    bool DefaultCheckPasses() const;
    bool DestroyedOnLanding() const;

    engine::Ref<Airplane::Controls::Controllers::MainAirplaneController> _airplane;
    engine::Ref<Airplane::Controls::Controllers::MainAirplaneControlHelper> _helper;
    Points _controlPointsCashMap;
};

}  // namespace Game::Modes
