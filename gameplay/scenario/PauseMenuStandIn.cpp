/*
 * Stores the two actions from Initialize and runs them on request; neither running one nor
 * pressing a button here hides the menu, which is left to SetActive.
 */
#include "gameplay/scenario/PauseMenuStandIn.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scenario {

void PauseMenuStandIn::Initialize(Action continueAction, Action backToMenuAction) {
    _continue = std::move(continueAction);
    _backToMenu = std::move(backToMenuAction);
}

void PauseMenuStandIn::SetActive(bool value) {
    _shown = value;
    gameObject().SetActive(value);
}

void PauseMenuStandIn::Continue() {
    // Does nothing before Initialize or when an empty action was given.
    if (_continue) _continue();
}

void PauseMenuStandIn::BackToMenu() {
    if (_backToMenu) _backToMenu();
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::PauseMenuStandIn, engine::Behaviour)
