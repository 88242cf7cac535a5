#pragma once
// Sets the scale factor of the canvas on its object, so the UI keeps its proportions on every screen.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    WL_NESTED_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    WL_NESTED_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// ConstantPixelSize: the factor itself.
    float scaleFactor = 1.0f;
    /// ScaleWithScreenSize: the screen size the UI was laid out for, in pixels.
    glm::vec2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width, 1 the height, in between a logarithmic blend.
    float matchWidthOrHeight = 0.0f;

    /// The factor for a screen of `width` x `height` pixels.
    float ComputeScaleFactor(float width, float height) const;

    WL_FIELDS(CanvasScaler)
};

}  // namespace engine
