/*
 * Watches the player's airplane and decides between a loss, a landing at a control point and
 * flying on. Once the airplane is loaded, a repeating check looks at height and speed and hands a
 * stopped airplane to the control-point check, which the tutor can also request directly. Every
 * loss goes through `GameOver`, which sets a static flag and schedules the end event. The flag
 * silences both checks from then on, so the delay before the event cannot bring a second verdict.
 */
#include "gameplay/modes/GameOverChecker.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/components/PropellerComponent.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/controllers/TutorSources.h"
#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/control_points/IControlPoint.h"

namespace Game::Modes {

namespace {

using Airplane::Components::FuelTankComponent;
using Airplane::Components::PilotComponent;
using Airplane::Components::PropellerComponent;
using Airplane::Controls::Controllers::AliveStatus;
using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Airplane::Controls::Controllers::MainAirplaneController;
using ::Game::Params::GameMode;

// Both strings must equal the method names listed under `WL_METHODS` in the header, because the
// timers are started by name.
constexpr const char* kAutoCheck = "AutoCheck";
constexpr const char* kDelayedGameOver = "DelayedGameOver";

struct CheckerState {
    bool gameIsOver = false;
    std::function<GameOverChecker::Points()> points;
};

CheckerState& State() {
    static CheckerState state;
    return state;
}

engine::StaticReset reset{[] { State() = {}; }};

// True when at least one propeller's thrust is not locked. Without any registered propeller it is
// false, which counts as a loss in the default check.
bool AnyPropellerTurns() {
    const auto propellers = PropellerComponent::Instances().Items();
    return std::any_of(propellers.begin(), propellers.end(),
                       [](const PropellerComponent* propeller) { return !propeller->ThrustForceLocked(); });
}

}  // namespace

bool GameOverChecker::GameIsOver() { return State().gameIsOver; }

void GameOverChecker::SetGameIsOver(bool value) { State().gameIsOver = value; }

void GameOverChecker::SetPointSource(std::function<Points()> points) {
    State().points = std::move(points);
}

void GameOverChecker::Awake() { SetGameIsOver(false); }

void GameOverChecker::Start() {
    // The callback holds a `Ref` and not `this`, so a call after the checker has gone answers
    // false instead of reaching a dead object.
    const engine::Ref<GameOverChecker> self(this);
    Airplane::Controls::Controllers::TutorSources::SetManualCheck([self] {
        auto* checker = self.Get();
        return checker ? checker->ManualCheck() : false;
    });
    StartCoroutine(WaitForAirplane());
}

void GameOverChecker::OnDestroy() {
    SetGameIsOver(false);
    Airplane::Controls::Controllers::TutorSources::SetManualCheck(nullptr);
}

engine::Routine GameOverChecker::WaitForAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    _helper = engine::Ref<MainAirplaneControlHelper>(MainAirplaneControlHelper::Instance());
    if (auto* hub = _helper.Get())
        _airplane = engine::Ref<MainAirplaneController>(hub->GetComponent<MainAirplaneController>());
    // The repetition starts only after the load, with its first check at once. If no hub was found
    // the references stay empty and each check returns early.
    InvokeRepeating(kAutoCheck, 0.0f, kCheckPeriod);
}

void GameOverChecker::AutoCheck() {
    if (GameIsOver()) return;
    auto* helper = _helper.Get();
    auto* airplane = _airplane.Get();
    if (!helper || !airplane) return;
    // A pause or a disabled speed check suspends the height test below as well, not just the stop
    // test.
    if (helper->IsPaused() || !helper->CheckSpeedNullEnabled()) return;
    // Height comes before speed: an airplane falling below the limit is lost however fast it
    // moves.
    if (airplane->InternalHeight() < kLoseHeight) {
        PilotComponent::InstantKill();
        GameOver();
        return;
    }
    const glm::vec3 speed = airplane->Speed();
    // Comparing squares avoids a root. A speed of 0.03 gives 0.0009 and counts as stopped; 0.04
    // gives 0.0016 and does not.
    if (glm::dot(speed, speed) <= kStopSpeedSquared) InternalCheck();
}

// Skips the pause, height and speed conditions of the periodic check, so it judges an airplane
// that is still moving too.
bool GameOverChecker::ManualCheck() {
    if (GameIsOver()) return false;
    return InternalCheck();
}

bool GameOverChecker::InternalCheck() {
    const Points points = State().points
                              ? State().points()
                              : ControlPoints::ControlPointAggregator::GetControlPoints<ControlPoints::IControlPoint>();
    // Stopping outside every control point is a loss. An empty list ends here as well, since
    // `none_of` is true for it.
    if (std::none_of(points.begin(), points.end(), [](const ControlPoints::IControlPoint* point) { return point->AlreadyEntered(); }))
        return GameOver();

    _controlPointsCashMap.clear();
    bool defaultCheckRequired = false;
    for (auto* point : points) {
        if (!point->AlreadyEntered()) continue;
        // Three answers are possible: empty leaves the point out, true asks for the default check,
        // and false makes the point a landing candidate unless it is already used. Standing only
        // in a used point therefore ends in true without a new landing.
        const auto require = point->RequireDefaultLoseCheck();
        if (!require) continue;
        if (*require)
            defaultCheckRequired = true;
        else if (!point->IsUsed())
            _controlPointsCashMap.push_back(point);
    }
    // Runs once however many points ask for it, and before any landing, so a failed check leaves
    // every candidate untouched.
    if (defaultCheckRequired && !DefaultCheckPasses()) return GameOver();

    // Read once before the landings, so all candidates get the same value whatever a landing
    // changes.
    const bool destroyed = DestroyedOnLanding();
    // The loop runs over a local list, so a landing that leads back into this check and refills
    // the member cannot disturb it. The `clear` is needed because a moved-from vector has no
    // guaranteed content.
    const auto candidates = std::move(_controlPointsCashMap);
    _controlPointsCashMap.clear();
    for (auto* point : candidates) {
        if (!point->InternalSuccessLandConditions()) return GameOver();
        point->SuccessLand(destroyed);
    }
    return true;
}

// Only a crash fails here; an airplane that is damaged but not crashed still passes. A missing
// airplane does not count as crashed.
bool GameOverChecker::DefaultCheckPasses() const {
    const auto* airplane = _airplane.Get();
    const bool crashed = airplane && airplane->GetAliveStatus() == AliveStatus::Crashed;
    return !crashed && PilotComponent::IsAlive() && !FuelTankComponent::IsEmptyAtAll() && AnyPropellerTurns();
}

// Stricter than the default check about damage: every status but `Ok` counts, and so does a
// missing airplane. Fuel plays no part.
bool GameOverChecker::DestroyedOnLanding() const {
    const auto* airplane = _airplane.Get();
    const bool damaged = !airplane || airplane->GetAliveStatus() != AliveStatus::Ok;
    return damaged || !PilotComponent::IsAlive() || !AnyPropellerTurns();
}

// The result is false in every case, so that a check can return the call directly as its own
// verdict.
bool GameOverChecker::GameOver() {
    // A decided flight stays decided: a second declaration would raise a second end and count a second death.
    if (GameIsOver()) return false;
    SetGameIsOver(true);
    Invoke(kDelayedGameOver, kGameOverDelay);
    return false;
}

void GameOverChecker::DelayedGameOver() {
    const auto& launch = Menu::Settings::GameLoadParams::Settings();
    GameEndAction before, shown, leave;
    // The slot decides when the record is stored: the company's after the panel was shown, the
    // other three modes' before it is filled. The remaining modes pass no action.
    switch (launch.GetGameMode()) {
        case GameMode::Company: shown = GameEndSources::SaveRecord(GameMode::Company); break;
        case GameMode::Airfight:
        case GameMode::Free:
        case GameMode::Constructor: before = GameEndSources::SaveRecord(launch.GetGameMode()); break;
        default: break;
    }
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    statistics.SetDeathsCount(statistics.DeathsCount() + 1);
    Core::EventManager::RaiseEvent(
        Core::EventType::GameEnd,
        GameEndArgs(GetGameEndType(launch, false), false, std::move(before), std::move(shown), std::move(leave)));
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::GameOverChecker, engine::Behaviour)
