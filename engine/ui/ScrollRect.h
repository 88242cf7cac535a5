#pragma once
// A view that scrolls its `content` inside `viewport` (its own rectangle when not set) by dragging. Headless
// there is no inertia or elastic bounce: an Elastic or Clamped view keeps the content covering the viewport.
// The normalized position is 0..1 per axis (0: left / bottom edge of the content shown, 1: right / top).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    WL_NESTED_ENUM(MovementType, Unrestricted, Elastic, Clamped)

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float scrollSensitivity = 1.0f;
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const;
    void set_normalizedPosition(const glm::vec2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float value);
    glm::vec2 velocity() const { return glm::vec2(0.0f); }
    void StopMovement() {}
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    WL_FIELDS(ScrollRect)

protected:
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    RectTransform* ViewRect() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    glm::vec2 ClampOffset(const glm::vec2& contentPosition) const;
    void SetContentPosition(glm::vec2 position);

    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
};

}  // namespace engine
