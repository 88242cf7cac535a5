/*
 * Gives flight code the launch settings and, in constructor mode, applies the player's chosen wing
 * placement to a surface.
 */
#include "aircraft/flight/FlightLaunch.h"

#include "aircraft/flight/WingController.h"
#include "engine/core/Engine.h"
#include "foundation/launch/GameLoadParams.h"

namespace Game::Airplane::Flight {

// SetUp runs only for an object found by searching. The returned pointer refers into that object
// and is null when there is none.
const Menu::Settings::GameSettings* FlightLaunch() {
    using Menu::Settings::GameLoadParams;
    GameLoadParams* params = GameLoadParams::Instance();
    if (!params) {
        params = engine::Runtime::Current().FindObjectOfType<GameLoadParams>();
        if (!params) return nullptr;
        params->SetUp();
    }
    return &params->settings;
}

void ApplyConstructorSetUp(engine::Component& surface, int wingType) {
    const auto* launch = FlightLaunch();
    if (!launch || launch->GetGameMode() != ::Game::Params::GameMode::Constructor) return;
    const auto& setUp = launch->GetWingsPairData().GetWingData(wingType);
    const glm::vec3 at = surface.transform().position();
    // The offset is added to the current position, so a second call would shift the surface again;
    // z is kept.
    surface.transform().set_position({at.x + setUp.DeltaPosition().x, at.y + setUp.DeltaPosition().y, at.z});
    if (auto* wing = surface.GetComponent<WingController>()) wing->SetUp(setUp);
}

}  // namespace Game::Airplane::Flight
