/*
 * Stores the section chosen for this opening and hands it to the shop on the next click.
 */
#include "menu/hangar/HangarShopButton.h"

#include "engine/scene/FieldCodec.h"

namespace Menu::UI::Hangar {

void HangarShopButton::Initialize(ShopSection openSection) {
    HangarNavigationButton::Initialize();
    openSection_ = openSection;
    // The reference is checked at run time, so a button destroyed meanwhile is skipped.
    EnqueueAction([self = engine::Ref<HangarShopButton>(this)] {
        if (auto* button = self.Get()) button->OpenShop();
    });
}

void HangarShopButton::OpenShop() {
    if (auto* target = shop.Get()) target->Open(openSection_);
    openSection_ = ShopSection::Best;
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::HangarShopButton, Menu::UI::Hangar::HangarNavigationButton, shop)
