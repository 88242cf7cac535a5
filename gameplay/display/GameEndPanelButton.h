#pragma once
// A button of an end panel together with what goes away with it: hiding it applies its canvas group's hide settings
// and switches off every object of `disableObjects`; showing it applies the show settings (the objects stay as they
// are). A designer record inside the panel that owns it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "foundation/common/CanvasGroupControl.h"

namespace Game::Display {

struct GameEndPanelButton {
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::GameObject>> disableObjects;
    Common::CanvasGroupControl canvasGroupControl;

    void SetActive(bool value);

    WL_FIELDS(GameEndPanelButton)
};

}  // namespace Game::Display
