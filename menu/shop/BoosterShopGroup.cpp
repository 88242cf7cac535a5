/*
 * Updates the widgets of one booster's shop corner and skips unset ones; the methods can be const
 * because they change the referenced objects, not the group.
 */
#include "menu/shop/BoosterShopGroup.h"

#include <string>

#include "engine/scene/FieldCodec.h"

namespace Menu::UI {

void BoosterShopGroup::SetActive(bool value) const {
    for (const auto& object : gameObjects)
        if (auto* live = object.Get()) live->SetActive(value);
}

void BoosterShopGroup::SetCountText(std::int32_t count) const {
    if (auto* text = countText.Get()) text->text = "x " + std::to_string(count);
}

void BoosterShopGroup::SetActiveAdsButton(bool value) const {
    // Hides the button's whole object, not just its response to clicks.
    if (auto* button = perAdsButton.Get()) button->gameObject().SetActive(value);
}

}  // namespace Menu::UI

WL_DEFINE_RECORD(Menu::UI::BoosterShopGroup, type, gameObjects, countText, perAdsButton)
