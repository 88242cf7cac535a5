#pragma once
// The air fight's sub-panel: writes the mode's kill record each time it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"

namespace Menu::UI::Modes {

class AirFightPanelController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> airFightRecordText;

    WL_FIELDS(AirFightPanelController)

protected:
    void OnEnable() override;
};

}  // namespace Menu::UI::Modes
