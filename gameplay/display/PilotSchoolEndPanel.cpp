/*
 * Prepares the pilot school's end panel just before it opens: it wires the restart button, chooses
 * the status object for the result and fills in the landing speed if one was recorded.
 */
#include "gameplay/display/PilotSchoolEndPanel.h"

#include "engine/scene/FieldCodec.h"
#include "foundation/common/NumberFormat.h"
#include "gameplay/display/EndPanelSources.h"

namespace Game::Display {

// The sign is moved ahead of the space: 3.5 gives " 3.5" and -3.5 gives "- 3.5".
std::string PilotSchoolEndPanel::LandingSpeedText(float speed) {
    // A one-section pattern writes the sign ahead of everything, its literal space included.
    const std::string digits = Common::Extensions::FormatSingle(speed, "###0.0");
    if (!digits.empty() && digits.front() == '-') return "- " + digits.substr(1);
    return " " + digits;
}

void PilotSchoolEndPanel::BeforePageOpenedInternal(const PanelArgs& args) {
    if (auto* button = restartButton.button.Get()) {
        const engine::Ref<PilotSchoolEndPanel> self(this);
        button->onClick.AddListener([self] {
            // The button is switched off before the scene load starts, so a second click cannot
            // request another load.
            if (auto* panel = self.Get()) panel->restartButton.SetActive(false);
            Core::SceneLoader::LoadScene(Core::SceneLoader::SceneOrder::Game);
        });
    }
    const bool success = Success(args);
    // Index 1 is shown on success and index 0 on failure; further entries are switched off.
    for (std::size_t i = 0; i < statusObjects.size(); ++i)
        if (auto* object = statusObjects[i].Get()) object->SetActive(i == (success ? 1u : 0u));
    const auto speed = EndPanelSources::PilotSchoolDivingSpeed();
    if (auto* container = landingSpeedContainer.Get()) container->SetActive(speed.has_value());
    if (speed)
        if (auto* text = landingSpeedText.Get()) text->text = LandingSpeedText(*speed);
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::PilotSchoolEndPanel, Game::Display::GameEndPanel, restartButton, statusObjects,
                 landingSpeedContainer, landingSpeedText)
