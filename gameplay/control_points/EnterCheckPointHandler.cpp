/*
 * Links a control point's landing signal to the progress record. Awake finds the neighbouring
 * point and subscribes, a landing passes the point's number to the record, and OnDestroy removes
 * the subscription by its stored id.
 */
#include "gameplay/control_points/EnterCheckPointHandler.h"

#include <stdexcept>

#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "gameplay/control_points/ControlPoint.h"

namespace Game::ControlPoints {

void EnterCheckPointHandler::Awake() {
    auto* point = GetComponent<ControlPoint>();
    if (!point) throw std::invalid_argument("EnterCheckPointHandler needs a control point beside it: " + Path());
    point_ = engine::Ref<ControlPoint>(point);
    // The lambda captures nothing, so a raised signal does not touch this object's members.
    handler_ = point->AddSuccessLanded([](int pointNum) { OnLanded(pointNum); });
}

// The point may be destroyed first; the reference then gives null and there is nothing to remove.
void EnterCheckPointHandler::OnDestroy() {
    if (auto* point = point_.Get()) point->RemoveSuccessLanded(handler_);
}

void EnterCheckPointHandler::OnLanded(int pointNum) {
    const auto& record = ::Settings::CurrentRecords::Progress();
    if (!record) throw std::logic_error("A checkpoint's analytics events need the loaded progress record");
    record->firstRunInfo.firebaseEventsInfo.RegisterCheckPointEvent(pointNum);
}

}  // namespace Game::ControlPoints

WL_DEFINE_FIELDS(Game::ControlPoints::EnterCheckPointHandler, engine::Behaviour)
