#pragma once
// The one-time explanation card of a booster: shown on demand, a tap anywhere on it hides it and completes its
// signal. The signal is made once with the card, so a card completes once per scene; waiting on a completed card
// goes on at once.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/EventInterfaces.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Display {

class BoosterTutorialPanel : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    /// Data key "boosterType".
    ::Game::Boosters::Utils::BoosterTypes type = ::Game::Boosters::Utils::BoosterTypes::Rockets;

    /// Shows the card; `completed` runs when it is tapped (at once when it was tapped before).
    void ShowTutorial(std::function<void()> completed);
    bool IsCompleted() const { return _completed; }

    void OnPointerClick(engine::PointerEventData& eventData) override;

    WL_FIELDS(BoosterTutorialPanel)

private:
    bool _completed = false;
    std::vector<std::function<void()>> _waiting;
};

}  // namespace Game::Display
