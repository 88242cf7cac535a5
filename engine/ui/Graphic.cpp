/*
 * Resolves a graphic's canvas, rectangle and effective alpha from its place in the hierarchy, and
 * validates the values set on images.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) { canvasAlpha_ = alpha; }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

// The factors multiply: colour alpha 0.5, transition alpha 0.5 and group alpha 0.8 draw at 0.2.
// Any zero hides the graphic.
float Graphic::drawnAlpha() const { return color.a * canvasAlpha_ * CanvasGroup::EffectiveAlpha(gameObject()); }

void Image::set_sprite(const std::string& name) {
    // The path merely tells Check whom to name; an image not yet attached has none.
    sprite_ = SpriteCatalogue::Check(name, gameObject_ ? Path() : std::string("an image")) ? name : std::string();
}

void Image::set_fillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine

WL_DEFINE_FIELDS(engine::Graphic, engine::Behaviour, color, raycastTarget)
