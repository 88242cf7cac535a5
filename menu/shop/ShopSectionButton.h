#pragma once
// One tab of the shop: its button, the panel it shows and the image tinted by the tab's state. The open tab's
// button is not interactable, so a click on it cannot reopen what is already shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/shop/ShopSection.h"

namespace Menu::UI {

class Shop;

class ShopSectionButton : public engine::Behaviour {
public:
    ShopSection section = ShopSection::Best;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> buttonImage;
    engine::Color enableColor = engine::Color::white();
    engine::Color disableColor = engine::Color::white();
    /// Unset means the button on the same object.
    engine::Ref<engine::Button> button;

    WL_FIELDS(ShopSectionButton)

public:
    /// A click opens `shop` at this tab's section (the shop is looked up again at the click: a destroyed shop is
    /// a click that does nothing). Calling it again replaces the earlier wiring.
    void Initialize(Shop& shop);
    /// Button not interactable, panel on, image in `enableColor`.
    void ShowPanel();
    /// Button interactable, panel off, image in `disableColor`.
    void HidePanel();

protected:
    void OnDestroy() override;

private:
    engine::Button* ResolveButton();
    engine::Ref<engine::Button> wiredButton_;
    std::uint64_t listenerId_ = 0;
};

}  // namespace Menu::UI
