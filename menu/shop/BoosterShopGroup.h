#pragma once
// The shop's corner of one booster type: the objects shown while the type is offered to this player, the count
// text and the button of its rewarded offer.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/settings/GameEnums.h"

namespace Menu::UI {

struct BoosterShopGroup {
    ::Game::Boosters::Utils::BoosterTypes type = ::Game::Boosters::Utils::BoosterTypes::Rockets;
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> perAdsButton;

    /// Shows or hides every object of `gameObjects` (unset entries are skipped).
    void SetActive(bool value) const;
    /// "x {0}".
    void SetCountText(std::int32_t count) const;
    /// Shows or hides the offer button's object.
    void SetActiveAdsButton(bool value) const;

    WL_FIELDS(BoosterShopGroup)
};

}  // namespace Menu::UI
