/*
 * Waits for the player airplane, then hangs an instance of the arrow template on it, lets the
 * arrow find its target and only then shows it.
 */
#include "gameplay/modes/CompanyModeController.h"

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "gameplay/display/AirdromePointerController.h"

namespace Game::Modes {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;

void CompanyModeController::Initialize() { StartCoroutine(AttachArrow()); }

engine::Routine CompanyModeController::AttachArrow() {
    co_await MainAirplaneControlHelper::LoadAwait();
    auto* hub = MainAirplaneControlHelper::Instance();
    // The wait's end alone does not guarantee an airplane, so the instance is checked before use.
    if (!hub) co_return;
    auto arrowTemplate = engine::Resources::Load(airdromePointerPrefab._Object().path());
    if (!arrowTemplate) co_return;  // the load logs a missing template
    const auto* body = hub->RigidBody();
    // The physics body's position is preferred; the transform serves when there is no body.
    const glm::vec2 at = body ? body->position() : glm::vec2(hub->Transform().position());
    // Created as a child of the airplane's object, so the arrow travels with it and goes when it
    // is destroyed.
    engine::GameObject* arrow =
        engine::Instantiate(arrowTemplate, glm::vec3(at, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &hub->gameObject());
    auto* pointer = arrow->GetComponentInChildren<Display::AirdromePointerController>(true);
    if (!pointer) {
        engine::Log::Error("Company mode " + Path() + ": " + airdromePointerPrefab._Object().path() +
                           " has no airdrome arrow");
        co_return;
    }
    // The target is looked up while the arrow has not yet been switched on here, so it has its
    // direction source before it is activated.
    pointer->FindTarget();
    arrow->SetActive(true);
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::CompanyModeController, Core::Singleton<Game::Modes::CompanyModeController>, sortId,
                 airdromePointerPrefab)
