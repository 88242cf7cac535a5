#pragma once
// The menu's mission card: the game scene's card (one description per mission) with the accept button and the
// marker of an accepted mission. Exactly one of the two shows, by the free-flight record's mission status; a
// completed mission shows neither. The accept button is wired when the card starts.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "gameplay/modes/free/MissionUiController.h"

namespace Menu::UI::Modes::Free::Mission {

class MissionUiController : public ::Game::Modes::Free::UI::MissionUiController {
public:
    engine::Ref<engine::Button> acceptButton;
    /// Shown while the mission is active (accepted, not yet completed).
    engine::Ref<engine::GameObject> activeStatusObject;

    WL_FIELDS(MissionUiController)

public:
    /// The description of `index`, then the status objects.
    void SetUp(int index) override;
    /// The accept button's object for an available mission, `activeStatusObject` for an active one.
    void UpdateStatus();
    /// The base card's clean-up, then both status objects hidden.
    void Dispose() override;

    /// [the accept button's object, `activeStatusObject`] (null where unset).
    std::array<engine::GameObject*, 2> StatusObjects() const;

protected:
    void Start() override;

private:
    /// The record's available mission becomes active (accepted now), then the card follows.
    void AcceptMission();
};

}  // namespace Menu::UI::Modes::Free::Mission
