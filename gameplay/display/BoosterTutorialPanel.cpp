/*
 * Shows an explanation card and releases its waiting callbacks on the first tap. ShowTutorial
 * stores callbacks until OnPointerClick sets _completed; after that, new ones run immediately.
 */
#include "gameplay/display/BoosterTutorialPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Display {

void BoosterTutorialPanel::ShowTutorial(std::function<void()> completed) {
    gameObject().SetActive(true);
    if (_completed) {
        if (completed) completed();
        return;
    }
    if (completed) _waiting.push_back(std::move(completed));
}

void BoosterTutorialPanel::OnPointerClick(engine::PointerEventData&) {
    if (_completed) return;
    _completed = true;
    gameObject().SetActive(false);
    // The list is moved out first, so a callback that calls back into this card cannot disturb the
    // loop. With _completed already set, such a call runs its callback directly.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& next : waiting) next();
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::BoosterTutorialPanel, engine::Behaviour, ("boosterType", type))
