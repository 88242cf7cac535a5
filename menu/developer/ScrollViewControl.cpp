/*
 * Stacks objects from top to bottom in a container, replacing its former children, and sizes the
 * container to hold them.
 */
#include "menu/developer/ScrollViewControl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/FieldCodec.h"

namespace Menu::UI::Panels::Developer {

void ScrollViewControl::ClearContent() {
    auto* container = contentContainer.Get();
    if (!container) return;
    for (std::size_t i = 0; i < container->childCount(); ++i)
        engine::Runtime::Current().Destroy(&container->GetChild(i)->gameObject());
}

void ScrollViewControl::SetContent(const std::vector<engine::Ref<engine::GameObject>>& elements,
                                   const Callback& callback) {
    // Clearing must come before the new elements are parented, or they would be destroyed along
    // with the old ones.
    ClearContent();
    auto* container = contentContainer.Get();
    if (!container) return;
    const auto height = static_cast<float>(itemHeight);
    const auto distance = static_cast<float>(itemDistance);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto* object = elements[i].Get();
        // An empty handle leaves a gap: its index still takes up a slot, and the container height
        // counts it.
        if (!object) continue;
        auto* element = object->UseTransform<engine::RectTransform>();
        element->SetParent(container, false);
        element->set_localScale({1.0f, 1.0f, 1.0f});
        element->set_anchorMin({0.0f, 1.0f});
        element->set_anchorMax({1.0f, 1.0f});
        element->set_pivot({0.5f, 0.5f});
        element->set_sizeDelta({0.0f, height});
        const auto n = static_cast<float>(i);
        // The pivot is the element's centre, hence the half height. With height 40 and distance 10
        // the centres lie at -30, -80 and -130.
        element->set_anchoredPosition({0.0f, -((n + 0.5f) * height + (n + 1.0f) * distance)});
        if (callback) callback(*element, static_cast<int>(i));
    }
    SetContainerHeight(static_cast<int>(elements.size()));
}

void ScrollViewControl::SetContainerHeight(int count) {
    auto* container = contentContainer.Get();
    if (!container) return;
    const auto* parent = container->parentRect();
    const float parentHeight = parent ? parent->rect().height : 0.0f;
    const float needed = static_cast<float>(count) * static_cast<float>(itemHeight + itemDistance);
    // Three such items need 3 * 50 = 150, exactly the lower edge of the last one; in a parent 400
    // high the container gets 400.
    container->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::max(parentHeight, needed));
}

}  // namespace Menu::UI::Panels::Developer

WL_DEFINE_RECORD(Menu::UI::Panels::Developer::ScrollViewControl, contentContainer, itemTemplate, itemHeight,
                 itemDistance)
