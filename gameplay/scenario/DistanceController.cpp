/*
 * Measures the flight as the hub's current x minus a stored start x, cut off at zero and scaled.
 * OnEnable gives HubSources a handler that stores a new start, and OnDisable takes it back. Only
 * the registered singleton instance touches that handler.
 */
#include "gameplay/scenario/DistanceController.h"

#include <algorithm>

#include "aircraft/controllers/HubSources.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameParams.h"

namespace Game::Scenario {

using Airplane::Controls::Controllers::HubSources;
using Airplane::Controls::Controllers::MainAirplaneControlHelper;

float DistanceController::CurrentPosition() {
    auto* hub = MainAirplaneControlHelper::Instance();
    return hub ? hub->Transform().position().x : 0.0f;
}

void DistanceController::SetUpPosition() { _startPosition = CurrentPosition(); }

float DistanceController::GetDistance() const {
    // The cut-off comes before scaling: a start of 100 and a position of 80 give 0, not a negative
    // distance.
    return std::max(0.0f, CurrentPosition() - _startPosition) * ::Game::Params::DISTANCE_SCALER;
}

void DistanceController::OnEnable() {
    if (!IsRegisteredInstance()) return;
    const engine::Ref<DistanceController> self(this);
    HubSources::SetStartPositionHandler([self] {
        if (auto* controller = self.Get()) controller->SetUpPosition();
    });
}

void DistanceController::OnDisable() {
    // A duplicate being disabled must not clear the handler that the registered instance
    // installed.
    if (IsRegisteredInstance()) HubSources::SetStartPositionHandler(nullptr);
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::DistanceController, Core::Singleton<Game::Scenario::DistanceController>)
