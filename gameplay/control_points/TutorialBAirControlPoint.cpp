/*
 * Matches in-air gates to the instructor's progress and to the flight's start point. Start
 * launches a coroutine that sets the loss rule once the airplane exists; the landing calls then
 * test the stage, refill, relaunch and save.
 */
#include "gameplay/control_points/TutorialBAirControlPoint.h"

#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameSettings.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/levels/LevelLoadController.h"

namespace Game::ControlPoints {

void TutorialBAirControlPoint::Start() { StartCoroutine(SetUpWhenLoaded()); }

engine::Routine TutorialBAirControlPoint::SetUpWhenLoaded() {
    auto loaded = engine::WaitUntil([] { return Airplane::Controls::Controllers::PlayerAirplane::IsLoaded(); });
    co_await loaded;
    const auto initial = InitialPointNum();
    // With start point 2, gates 1 and 2 get true and gate 3 stays a candidate; without a start
    // number each gate stays one.
    _requireLoseCheck = initial && *initial >= pointNum;
}

bool TutorialBAirControlPoint::InternalSuccessLandConditions() {
    const auto stage = ControlPointSources::InstructorStage();
    // Gate 3 passes only at stage 2, so gates cannot be taken out of order.
    return stage && *stage == pointNum - 1;
}

void TutorialBAirControlPoint::SuccessLand(bool) {
    // There is no used guard here, so each call raises the signal again; the stage test is what
    // holds back repeats.
    onSuccessLanded(pointNum);
    if (pointNum != 1) {
        completion.Invoke(true);
        const auto initial = InitialPointNum();
        if (initial && pointNum > *initial) Relaunch(completion);
    }
    _requireLoseCheck = true;
    // Saves only a higher number, so flying an earlier gate again keeps the stored progress.
    if (Menu::Settings::GameSettings::CompanyModeInfo().TutorialCheckpointNumber() < pointNum)
        Levels::LevelLoadController::SaveNewCheckPoint(pointNum);
}

}  // namespace Game::ControlPoints

WL_DEFINE_FIELDS(Game::ControlPoints::TutorialBAirControlPoint, engine::Behaviour, pointNum, pointerTarget, completion)
