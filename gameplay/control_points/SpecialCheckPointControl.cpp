/*
 * Judges a special level's landing and, once per point, hands it to the ending shared with the
 * company checkpoints through a static call, as this class derives from ControlPoint directly.
 */
#include "gameplay/control_points/SpecialCheckPointControl.h"

#include "aircraft/components/FuelTankComponent.h"
#include "engine/scene/FieldCodec.h"

namespace Game::ControlPoints {

// Gear and propellers are not examined, so a landing on broken gear still counts.
bool SpecialCheckPointControl::InternalSuccessLandConditions() { return AirplaneNotCrashed() && PilotAlive(); }

void SpecialCheckPointControl::SuccessLand(bool) {
    if (isUsed_) return;
    isUsed_ = true;
    onSuccessLanded(m_pointNum);
    Airplane::Components::FuelTankComponent::EmptyLandAchievement();
    CheckPointControl::LandAtCheckpoint(m_pointNum, nullptr, false);
}

}  // namespace Game::ControlPoints

WL_DEFINE_FIELDS(Game::ControlPoints::SpecialCheckPointControl, engine::Behaviour, m_pointNum, airdromeFlag,
                 m_completion)
