#pragma once
// Fades a panel in each time it is enabled: the canvas group's alpha climbs from 0 to 1 over `timeAppear` seconds
// of scaled game time (so a paused game holds the fade), one step per frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/CanvasGroup.h"

namespace Menu {

class ObjectAppearAnimation : public engine::Behaviour {
public:
    /// Unset means the canvas group on the same object.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Seconds of game time to full alpha.
    float timeAppear = 1.0f;

    WL_FIELDS(ObjectAppearAnimation)

protected:
    void OnEnable() override;

private:
    engine::Routine Appear();
};

}  // namespace Menu
