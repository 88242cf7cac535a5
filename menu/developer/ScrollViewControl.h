#pragma once
// A vertical list in a scroll view: elements stacked from the top of `contentContainer`, each across its full
// width, `itemHeight` high and `itemDistance` apart (canvas units), and the container made tall enough to hold them.
//
// `SetContent` first asks for the destruction of the container's current children; that destruction is deferred to
// the end of the frame, so elements must be made outside the container (an element made inside it would go with
// the old ones).
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace Menu::UI::Panels::Developer {

struct ScrollViewControl {
    engine::Ref<engine::RectTransform> contentContainer;
    /// The object each list element is made from.
    engine::Ref<engine::GameObject> itemTemplate;
    /// Canvas units.
    int itemHeight = 40;
    /// Canvas units between two elements and above the first.
    int itemDistance = 5;

    WL_FIELDS(ScrollViewControl)

    /// Runs for each placed element with its index.
    using Callback = std::function<void(engine::RectTransform& element, int index)>;

    /// Clears the container, then places element i at y = -((i + 0.5) * itemHeight + (i + 1) * itemDistance) with
    /// scale 1, the callback running after each; then sizes the container for the count. Empty handles are skipped
    /// (their index is kept free).
    void SetContent(const std::vector<engine::Ref<engine::GameObject>>& elements, const Callback& callback = {});
    /// Asks for the destruction of every child of the container.
    void ClearContent();
    /// Height = max(the parent's height, count * (itemHeight + itemDistance)).
    void SetContainerHeight(int count);
};

}  // namespace Menu::UI::Panels::Developer
