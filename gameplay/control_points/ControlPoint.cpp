/*
 * Gives the concrete control points their common services. Enabling and disabling a point drives
 * its registration, and trigger events keep `alreadyEntered_` current. The other helpers read the
 * airplane's state for landing conditions, place the airplane for a relaunch, and report a landing
 * through the progress record and the `GameEnd` event. Most of them look up a shared instance at
 * each call and keep no pointer to it.
 */
#include "gameplay/control_points/ControlPoint.h"

#include <stdexcept>

#include "aircraft/components/GearComponent.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/components/PropellerComponent.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/controllers/ResourceCompletion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameParams.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/levels/LevelLoadController.h"

namespace Game::ControlPoints {

glm::vec2 ControlPoint::Centre() const { return glm::vec2(transform().position()); }

bool ControlPoint::IsDetector(const engine::Collider2D& other) {
    return other.gameObject().layer() == ::Game::Params::LayerInfo::AIRDROME_COLLIDER;
}

void ControlPoint::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsDetector(other) && !alreadyEntered_) alreadyEntered_ = true;
}

// Presence is a flag and not a count, so one detector exit clears it however many enters came
// before.
void ControlPoint::OnTriggerExit2D(engine::Collider2D& other) {
    if (IsDetector(other) && alreadyEntered_) alreadyEntered_ = false;
}

void ControlPoint::OnEnable() { ControlPointAggregator::Register(*this); }

// The aggregator finds the entry by number, so `PointNum()` must give the same value here as when
// the point was enabled.
void ControlPoint::OnDisable() { ControlPointAggregator::UnRegister(*this); }

// The start point is computed from this point's centre. The completion must be able to give a
// start velocity, since the result is dereferenced.
void ControlPoint::Relaunch(Airplane::Params::ResourceCompletion& completion) const {
    auto* hub = Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    if (!hub) return;
    hub->SetUpTransform(completion.StartPoint(Centre()), 0.0f);
    hub->SetUpVelocity(*completion.StartVelocity());
}

// A missing loader and a loader without a start point both give no value, which keeps "not known
// yet" distinct from point number 0.
std::optional<int> ControlPoint::InitialPointNum() {
    const auto* loader = Levels::LevelLoadController::Instance();
    const auto* initial = loader ? loader->InitialCheckPoint() : nullptr;
    return initial ? std::optional<int>(initial->PointNum()) : std::nullopt;
}

::Settings::Game::GameSettings& ControlPoint::Progress() {
    const auto& record = ::Settings::CurrentRecords::Progress();
    if (!record) throw std::logic_error("A landing needs the loaded progress record");
    return *record;
}

// The status arrives as a plain int and is compared with the enum's numeric value. Without an
// airplane the answer is false.
bool ControlPoint::AirplaneIs(int aliveStatus) {
    const auto* airplane = Airplane::Controls::Controllers::MainAirplaneController::Instance();
    return airplane && static_cast<int>(airplane->GetAliveStatus()) == aliveStatus;
}

// Also false without an airplane, so this is not the plain opposite of `AirplaneIs` for the
// crashed status.
bool ControlPoint::AirplaneNotCrashed() {
    const auto* airplane = Airplane::Controls::Controllers::MainAirplaneController::Instance();
    return airplane && airplane->GetAliveStatus() != Airplane::Controls::Controllers::AliveStatus::Crashed;
}

bool ControlPoint::GearNormal() {
    using Gear = Airplane::Components::GearComponent;
    return Gear::AliveStatus() == Gear::GearAliveStatus::Normal;
}

bool ControlPoint::PilotAlive() { return Airplane::Components::PilotComponent::IsAlive(); }

// Stops at the first propeller that is free, so one locked propeller among several does not make
// the answer false.
bool ControlPoint::AnyPropellerFree() {
    for (const auto* propeller : Airplane::Components::PropellerComponent::Instances().Items())
        if (!propeller->ThrustForceLocked()) return true;
    return false;
}

void ControlPoint::RaiseGameEnd(std::any type, bool success, std::function<void()> beforeOpen,
                                std::function<void()> afterOpen, std::function<void()> beforeLeave) {
    // The five values are positional, so their order must match what the event's receivers read.
    // An omitted callback travels as an empty `std::function`, which throws if it is called
    // untested.
    Core::EventManager::RaiseEvent(Core::EventType::GameEnd, {std::move(type), success, std::move(beforeOpen),
                                                              std::move(afterOpen), std::move(beforeLeave)});
}

void ControlPoint::AddSuccessfulLanding() {
    // Bound by reference so the new count lands in the loaded record: 4 becomes 5. Nothing is
    // written to storage here.
    auto& statistics = Progress().statistics;
    statistics.SetSuccessfulBoarding(statistics.SuccessfulBoarding() + 1);
}

}  // namespace Game::ControlPoints
