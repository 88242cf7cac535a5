#pragma once
// Something drawn on a canvas, and a target of pointer hits when `raycastTarget` is set. Headless nothing is
// drawn; the state is what a front end would draw.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/scene/Reflection.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    /// The alpha a widget transition set (a toggle's checkmark fading); multiplies `color.a` when drawn.
    float canvasAlpha() const { return canvasAlpha_; }
    void SetCanvasAlpha(float alpha) { canvasAlpha_ = alpha; }
    /// Headless fades are instant.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    /// The nearest canvas above (or on) the object; nullptr when none.
    Canvas* canvas() const;
    /// nullptr when the object has a plain Transform.
    RectTransform* rectTransform() const;
    /// The alpha as drawn: colour, transition and canvas groups.
    float drawnAlpha() const;

    WL_FIELDS(Graphic)
    private:

    float canvasAlpha_ = 1.0f;
};

}  // namespace engine
