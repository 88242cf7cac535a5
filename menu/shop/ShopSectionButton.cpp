/*
 * Ties one shop tab's click to the shop and switches the tab's button, panel and image together,
 * skipping whichever of these parts is unset.
 */
#include "menu/shop/ShopSectionButton.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "menu/shop/Shop.h"

namespace Menu::UI {

// A button found on the object is stored in `button`, so the lookup repeats only while that
// reference yields nothing; null means there is no button.
engine::Button* ShopSectionButton::ResolveButton() {
    if (!button.Get()) button = engine::MakeRef(gameObject().GetComponent<engine::Button>());
    return button.Get();
}

void ShopSectionButton::Initialize(Shop& shop) {
    auto* widget = ResolveButton();
    if (!widget) {
        engine::Log::Error("ShopSectionButton: no button on " + gameObject().Path());
        return;
    }
    // The listener is taken off the button that received it, which may no longer be `button`;
    // without this, a second call could make one click open the section twice.
    if (auto* old = wiredButton_.Get()) old->onClick.RemoveListener(listenerId_);
    const engine::Ref<Shop> target(&shop);
    // Copied at wiring time, so a later change to `section` needs another Initialize.
    const auto opened = section;
    wiredButton_ = button;
    listenerId_ = widget->onClick.AddListener([target, opened] {
        if (auto* live = target.Get()) live->Open(opened);
    });
}

void ShopSectionButton::ShowPanel() {
    if (auto* widget = ResolveButton()) widget->interactable = false;
    if (auto* live = panel.Get()) live->SetActive(true);
    if (auto* image = buttonImage.Get()) image->color = enableColor;
}

void ShopSectionButton::HidePanel() {
    if (auto* widget = ResolveButton()) widget->interactable = true;
    if (auto* live = panel.Get()) live->SetActive(false);
    if (auto* image = buttonImage.Get()) image->color = disableColor;
}

void ShopSectionButton::OnDestroy() {
    if (auto* old = wiredButton_.Get()) old->onClick.RemoveListener(listenerId_);
    wiredButton_ = nullptr;
}

}  // namespace Menu::UI

WL_DEFINE_FIELDS(Menu::UI::ShopSectionButton, engine::Behaviour, section, panel, buttonImage, enableColor,
                 disableColor, button)
