/*
 * Wires the two buttons of the pause menu to actions supplied by its owner and switches the whole
 * menu object on or off.
 */
#include "gameplay/display/PauseMenu.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Display {

void PauseMenu::Initialize(Action continueAction, Action backToMenuAction) {
    // Listeners are added rather than replaced, so a second Initialize would make one click run
    // both sets of actions.
    if (auto* button = continueButton.Get())
        button->onClick.AddListener([action = std::move(continueAction)] {
            if (action) action();
        });
    if (auto* button = toMenuButton.Get()) {
        const engine::Ref<engine::Button> self(button);
        button->onClick.AddListener([self, action = std::move(backToMenuAction)] {
            if (auto* live = self.Get()) live->gameObject().SetActive(false);
            if (action) action();
        });
    }
}

void PauseMenu::SetActive(bool value) { gameObject().SetActive(value); }

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::PauseMenu, Common::PlayerSettingsPanel, continueButton, toMenuButton)
