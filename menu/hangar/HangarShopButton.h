#pragma once
// The hangar's shop button: a hangar navigation button whose click opens the shop at the section the shop advert
// chose for this opening, then falls back to `Best` for the clicks after it.
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "menu/hangar/HangarNavigationButton.h"
#include "menu/shop/Shop.h"
#include "menu/shop/ShopSection.h"

namespace Menu::UI::Hangar {

class HangarShopButton : public HangarNavigationButton {
public:
    engine::Ref<Shop> shop;

    WL_FIELDS(HangarShopButton)

public:
    /// Wires the button and queues the opening of the shop at `openSection`.
    void Initialize(ShopSection openSection);
    void OpenShop();

    ShopSection openSection() const { return openSection_; }

private:
    ShopSection openSection_ = ShopSection::Best;
};

}  // namespace Menu::UI::Hangar
