#pragma once
// The air defence's sub-panel: writes the mode's survival record ("mm:ss") each time it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"

namespace Menu::UI::Modes {

class AntiAircraftPanelController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> antiAircraftRecordText;

    WL_FIELDS(AntiAircraftPanelController)

protected:
    void OnEnable() override;
};

}  // namespace Menu::UI::Modes
