/*
 * Copies the player airplane's x and y to this object in each late update, keeping the object's
 * own z so that its depth is unchanged.
 */
#include "gameplay/scenario/CameraRigStandIn.h"

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scenario {

void CameraRigStandIn::LateUpdate() {
    auto* hub = Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    // Until the airplane is loaded, the rig stays where it is.
    if (!hub || !Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded()) return;
    const auto airplane = hub->Transform().position();
    transform().set_position({airplane.x, airplane.y, transform().position().z});
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::CameraRigStandIn, engine::Behaviour)
