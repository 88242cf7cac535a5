#pragma once
// A bonus-action icon of the hangar (rate the game, tell a friend, join the community, the other games). From the
// action's flight count on it shows until the player has done the action; below that count it stays as the scene
// left it. Its accept buttons mark the action done and hide the icon; what else they do is scene data.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "foundation/settings/FirstRunInfo.h"

namespace Menu::UI::Hangar {

class BonusIcon : public engine::Behaviour {
public:
    /// Its value is the flight count from which the icon may show.
    ::Settings::Game::Models::BonusActionTypes type = ::Settings::Game::Models::BonusActionTypes::Rate;
    std::vector<engine::Ref<engine::Button>> acceptButtons;

    WL_FIELDS(BonusIcon)

public:
    /// The hangar's call at each opening. std::runtime_error naming the icon when the progress record holds no
    /// bonus action of its type.
    void Initialize(std::int32_t flightsCount);
    /// The accept buttons' action: marks the action done (once the count is reached), then hides the icon.
    void Accept();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ::Settings::Game::Models::BonusActionInfo& Info();

    /// Kept as the record's position: the progress record may be replaced (a cloud load) while the menu runs.
    std::int32_t infoIndex_ = -1;
    std::int32_t flightsCount_ = 0;
    struct Wiring {
        engine::Ref<engine::Button> button;
        engine::UiEvent<>::ListenerId id = 0;
    };
    std::vector<Wiring> wirings_;
};

}  // namespace Menu::UI::Hangar
