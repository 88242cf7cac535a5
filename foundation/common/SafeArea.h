#pragma once
// Fits its rectangle to the device's safe area (the screen without notches and rounded corners) when it is
// created: the anchors become the safe area's corners as fractions of the screen, in pixels of the current screen.
// Later changes of the screen are not followed.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Common {

class SafeArea : public engine::Behaviour {
public:
    /// Sets the anchors from the current screen; logs an error when the object has no RectTransform.
    void Apply();

    WL_FIELDS(SafeArea)

protected:
    void Awake() override { Apply(); }
};

}  // namespace Common
