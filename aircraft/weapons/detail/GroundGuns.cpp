/*
 * Answers whether the launch is a hard company and updates line renderers through references that
 * may be empty.
 */
#include "aircraft/weapons/detail/GroundGuns.h"

#include <glm/vec3.hpp>

#include "foundation/launch/GameLoadParams.h"

namespace Game::Airplane::Weapons::detail {

bool IsHardmodeLaunch() {
    // HasInstance goes first: the short circuit keeps Settings from being called without an
    // instance.
    return Menu::Settings::GameLoadParams::HasInstance() &&
           Menu::Settings::GameLoadParams::Settings().GetStoryMode().GetCompanyMode() ==
               ::Game::Params::CompanyMode::Hardmode;
}

void SetLine(const engine::Ref<engine::LineRenderer>& line, glm::vec2 start, glm::vec2 end) {
    // A line whose reference yields null is skipped.
    if (auto* renderer = line.Get()) renderer->SetPositions({glm::vec3(start, 0.0f), glm::vec3(end, 0.0f)});
}

void ShowLine(const engine::Ref<engine::LineRenderer>& line, bool on) {
    if (auto* renderer = line.Get()) renderer->set_enabled(on);
}

}  // namespace Game::Airplane::Weapons::detail
