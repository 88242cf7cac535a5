/*
 * Draws one slot's fitted level as a fill and keeps it current. Initialize, called by the icon
 * itself or by its group, subscribes once, finds the image and draws. A change to the icon's own
 * slot redraws the fill and then has the group recompute its average. The armor variant overrides
 * the same virtual steps to add a tint and a price.
 */
#include "menu/store/IconProgress.h"

#include <algorithm>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "menu/store/IconProgressContainer.h"
#include "menu/store/UpgradeAirplaneControl.h"

namespace Menu::UI::Upgrades {

void IconProgress::Start() {
    if (initializeOnStart) Initialize(nullptr);
}

// A null `container` leaves an earlier one in place. Repeated calls look up the image and redraw
// but do not subscribe again.
void IconProgress::Initialize(IconProgressContainer* container) {
    if (container) _iconProgressContainer = engine::Ref<IconProgressContainer>(container);
    if (!initialized_) {
        initialized_ = true;
        subscription_ = Uac().onSetComponent.Connect(
            [self = engine::Ref<IconProgress>(this)](const AirplaneComponentFullInfo& info) {
                if (auto* icon = self.Get()) icon->OnSetComponent(info);
            });
    }
    if (auto* fill = gameObject().FindChild("fillAmount"))
        _image = engine::Ref<engine::Image>(fill->GetComponent<engine::Image>());
    if (totalUpdatesCount == 0) totalUpdatesCount = 1;
    // Virtual, so an armor icon gets its tint here too; the image has to be found by now.
    SetProgress(UpgradeProgress());
}

// Level 2 of 4 gives 0.5. Nothing caps the result, so a level above the total gives more than 1.
float IconProgress::UpgradeProgress() {
    const std::int32_t total = totalUpdatesCount == 0 ? 1 : totalUpdatesCount;
    return static_cast<float>(GetLevelComponent(PurchasedStatus::AlreadySet)) / static_cast<float>(total);
}

void IconProgress::SetProgress(float value) {
    if (auto* image = _image.Get()) image->set_fillAmount(value);
}

// The screen announces changes of other slots as well; those stop here, before any redraw.
void IconProgress::OnSetComponent(const AirplaneComponentFullInfo& info) {
    if (info != ComponentInfo()) return;
    SetProgress(UpgradeProgress());
    if (auto* container = _iconProgressContainer.Get()) container->SetProgress();
}

// An icon that was never initialised has no subscription to drop, and one whose screen is gone has
// nothing to drop it from.
void IconProgress::OnDestroy() {
    if (initialized_ && HasUac()) Uac().onSetComponent.Disconnect(subscription_);
}

void ArmorTaggedIconProgress::Initialize(IconProgressContainer* container) {
    IconProgress::Initialize(container);
    DrawPrice();
}

void ArmorTaggedIconProgress::SetProgress(float value) {
    IconProgress::SetProgress(value);
    // Clamped because the progress can exceed 1, which would otherwise carry the blend past
    // `maxValueColor`.
    if (auto* image = componentVisual.componentImage.Get())
        image->color = engine::Color::Lerp(componentVisual.minValueColor, componentVisual.maxValueColor,
                                           std::clamp(value, 0.0f, 1.0f));
}

void ArmorTaggedIconProgress::OnSetComponent(const AirplaneComponentFullInfo& info) {
    IconProgress::OnSetComponent(info);
    // The base method's early return ends only the base call, so the slot is compared again here.
    if (info == ComponentInfo()) DrawPrice();
}

void ArmorTaggedIconProgress::DrawPrice() {
    auto* text = priceText.Get();
    if (!text) return;
    // Shows the cost of the level after the fitted one: at level 2 it asks for level 3. A cost of
    // -1 means there is none.
    const std::int32_t price = GetCost(GetLevelComponent(PurchasedStatus::AlreadySet) + 1);
    text->text = price == -1 ? "--" : std::to_string(price) + "$";
}

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::IconProgress, Menu::UI::Upgrades::UpgradeAirplaneExtensions, initializeOnStart,
                 totalUpdatesCount)
WL_DEFINE_RECORD(Menu::UI::Upgrades::ArmorTaggedVisualProgress, componentImage, minValueColor, maxValueColor)
WL_DEFINE_FIELDS(Menu::UI::Upgrades::ArmorTaggedIconProgress, Menu::UI::Upgrades::IconProgress, priceText,
                 componentVisual)
