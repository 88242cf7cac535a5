#pragma once
// Opens the end panel of a "GameEnd" event: it sets the menu return point for the launch's mode and result, picks
// the first of `endPanels` serving the event's end type and shows it with the panel arguments (the scene to load
// is `Game` after a lost tutorial, so it starts again, and `Menu` otherwise). Registered on the event bus while it
// lives.
//
// A scene without a panel for the event's type is built wrongly: the handler throws std::runtime_error naming the
// type, and no panel opens.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/MenuLoadParams.h"
#include "gameplay/display/GameEndPanel.h"

namespace Game::Display {

class PanelsControl : public engine::Behaviour {
public:
    std::vector<engine::Ref<GameEndPanel>> endPanels;

    void EndPanelActivate(const Core::EventArgs& args);

    /// The menu panel a flight of `mode` with the end `type` and result returns to.
    static Menu::Settings::MenuLoadParams::MenuLoadPoint ReturnPoint(::Game::Params::GameMode mode,
                                                                     GameEndPanel::GameEndType type, bool success);

    WL_FIELDS(PanelsControl)

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game::Display
