#pragma once
// A back target of the company map: the map's back button carries one per company sub-mode, and the map wires the
// one of the launch's sub-mode on each visit.
#include "engine/scene/Reflection.h"
#include "foundation/launch/GameParams.h"
#include "menu/shell/NavigationButton.h"

namespace Menu::UI::Modes {

class MapNavigationButton final : public NavigationButton {
public:
    /// The company sub-mode this back target serves.
    ::Game::Params::CompanyMode CompanyMode = ::Game::Params::CompanyMode::Base;

    WL_FIELDS(MapNavigationButton)
};

}  // namespace Menu::UI::Modes
