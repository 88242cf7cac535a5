/*
 * Looks up a propeller's upgrade record and drives the propeller animators from the throttle
 * signal. Start subscribes and OnDestroy unsubscribes; in between, each throttle change becomes a
 * Start or Stop request for all animators. The last state of each animator is remembered, so
 * triggers fire on a change only.
 */
#include "aircraft/components/PropellerUpgrade.h"

#include "aircraft/components/UpgradeTableCodec.h"
#include <algorithm>

#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/PropellerComponent.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Upgrades {

PropellerUpgradeData PropellerUpgrade::GetData(Params::AirplaneType airplane,
                                               Params::AirplaneTagName component) const {
    return LevelEntry(m_data, FittedLevel(airplane, component));
}

void PropellerUpgrade::Start() {
    _statesNames = {{States::Start, "Start"}, {States::Stop, "Stop"}};
    // Seeded with Stop, so the first Start counts as a change while an earlier Stop fires nothing.
    _lastStatus.assign(animators.size(), States::Stop);
    throttleHandler_ = Components::PartSources::ThrottleChanged().Connect(
        [self = engine::Ref<PropellerUpgrade>(this)](float value) {
            if (auto* upgrade = self.Get()) upgrade->OnSliderValueChange(value);
        });
}

void PropellerUpgrade::OnDestroy() {
    // An id of 0 means no connection was made, for instance when Start has not run.
    if (throttleHandler_) Components::PartSources::ThrottleChanged().Disconnect(throttleHandler_);
    throttleHandler_ = 0;
}

void PropellerUpgrade::OnSliderValueChange(float value) {
    SetAnimatorState(value > 0.01f ? States::Start : States::Stop);
}

void PropellerUpgrade::SetAnimatorState(States newState) {
    // Only Start is refused without fuel; Stop must still get through.
    if (newState == States::Start && Components::FuelTankComponent::TractiveEffortValue() == 0) return;
    const auto propellers = Components::PropellerComponent::Instances().Items();
    // The shortest list sets the limit: four animators and two propellers give two steps.
    const std::size_t count = std::min({animators.size(), _lastStatus.size(), propellers.size()});
    for (std::size_t index = 0; index < count; ++index) {
        if (newState == States::Start && propellers[index]->ThrustForceLocked()) continue;
        if (_lastStatus[index] != newState) SetState(index, newState);
    }
}

void PropellerUpgrade::SetStopAnimatorState(std::int32_t index) {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned index.
    if (index < 0 || static_cast<std::size_t>(index) >= std::min(animators.size(), _lastStatus.size())) return;
    if (_lastStatus[static_cast<std::size_t>(index)] != States::Stop)
        SetState(static_cast<std::size_t>(index), States::Stop);
}

void PropellerUpgrade::SetStopAnimatorState() {
    const std::size_t propellers = Components::PropellerComponent::Instances().Count();
    for (std::size_t index = 0; index < propellers; ++index) SetStopAnimatorState(static_cast<std::int32_t>(index));
}

void PropellerUpgrade::SetState(std::size_t index, States newState) {
    // Recorded even when the animator reference is empty.
    _lastStatus[index] = newState;
    auto* animator = animators[index].Get();
    if (!animator) return;
    const States other = newState == States::Start ? States::Stop : States::Start;
    // The opposite trigger is cleared first so that both are not left set together.
    animator->ResetTrigger(_statesNames[other]);
    animator->SetTrigger(_statesNames[newState]);
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::PropellerUpgradeData, curve_koeff_force)
WL_DEFINE_FIELDS(Game::Airplane::Upgrades::PropellerUpgrade, engine::Behaviour, m_data, animators)
