/*
 * Copies a template object once per name, then hands the copies to the scroll view, which parents
 * and places them and calls back so that their children can be fitted.
 */
#include "menu/developer/Extensions.h"

#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"

namespace Menu::UI::Panels::Developer::Extensions {

std::vector<engine::Ref<engine::Toggle>> GenerateToggles(ScrollViewControl& scrollView,
                                                         const std::vector<std::string>& names) {
    std::vector<engine::Ref<engine::Toggle>> toggles;
    const auto* itemTemplate = scrollView.itemTemplate.Get();
    if (!itemTemplate) {
        engine::Log::Error("Developer panel: the modifier list has no itemTemplate; no toggles are made");
        return toggles;
    }
    std::vector<engine::Ref<engine::GameObject>> elements;
    for (const auto& name : names) {
        // Made at the scene's root: the container's old children are destroyed only at the end of the frame.
        auto* item = engine::Instantiate(*itemTemplate);
        item->set_name("Toggle: " + name);
        if (auto* label = item->FindChild("Label")) {
            if (auto* text = label->GetComponent<engine::Text>()) text->text = name;
        }
        item->SetActive(true);
        elements.emplace_back(item);
        // Added even when the copy has no Toggle, so that an index here stays the index of the
        // name; DeveloperPanelController::SetUp relies on this for its flags.
        toggles.emplace_back(item->GetComponent<engine::Toggle>());
    }
    const float height = static_cast<float>(scrollView.itemHeight);
    // SetContent calls this after parenting and sizing the element, so its width is already that
    // of the container. With an itemHeight of 40 and a width of 300, the background is 40 by 40 at
    // (20, -20) and the label is 300 - 60 = 240 wide.
    scrollView.SetContent(elements, [height](engine::RectTransform& element, int) {
        if (auto* background = element.gameObject().FindChild("Background")) {
            if (auto* rect = engine::RectTransform::Of(*background)) {
                rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, height);
                rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
                rect->set_anchoredPosition({height * 0.5f, -height * 0.5f});
            }
        }
        if (auto* label = element.gameObject().FindChild("Label")) {
            if (auto* rect = engine::RectTransform::Of(*label))
                rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                element.rect().width - 1.5f * height);
        }
    });
    return toggles;
}

}  // namespace Menu::UI::Panels::Developer::Extensions
