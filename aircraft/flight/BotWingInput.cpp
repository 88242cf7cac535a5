/*
 * Answers a control surface's question of where to steer by asking the airplane controller's
 * height keeper, and updates the wings controller's side on the way.
 */
#include "aircraft/flight/BotWingInput.h"

#include <stdexcept>

#include "aircraft/controllers/SimpleAirplaneController.h"
#include "aircraft/flight/AdvancedWingsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Flight {

// Both references are looked up on demand and cached, hence mutable. A missing wings controller is
// simply tried again on the next call, and the side is written on each call that finds one.
glm::vec2 BotWingInput::Direction() const {
    auto* controller = controller_.Get();
    if (!controller) {
        controller = GetComponentInParent<Controls::Controllers::SimpleAirplaneController>();
        if (!controller) throw std::logic_error(Path() + ": no computer-flown airplane controller in the parents");
        controller_ = controller;
    }
    if (!wings_.Get()) wings_ = GetComponent<AdvancedWingsController>();
    // The surface's controller is added when the surface starts, which may follow the airplane's placement.
    if (auto* wings = wings_.Get()) wings->SetDirectionMultiplier(controller->IsFriend() ? 1 : -1);
    return controller->heightSaver.Direction(transform().position().y);
}

}  // namespace Game::Airplane::Flight

WL_DEFINE_FIELDS(Game::Airplane::Flight::BotWingInput, engine::Behaviour)
