#pragma once
// The pilot school's end panel: success or failure, a restart that always works (it loads the game scene again
// without saving), and the touch-down vertical speed when the school captured one ("{0: ###0.0}": a literal space
// before the number, the minus sign of a negative speed in front of it).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "gameplay/display/GameEndPanel.h"

namespace Game::Display {

class PilotSchoolEndPanel : public GameEndPanel {
public:
    GameEndPanelButton restartButton;
    /// Failed, success.
    std::vector<engine::Ref<engine::GameObject>> statusObjects;
    engine::Ref<engine::GameObject> landingSpeedContainer;
    engine::Ref<engine::Text> landingSpeedText;

    static std::string LandingSpeedText(float speed);

    WL_FIELDS(PilotSchoolEndPanel)

protected:
    void BeforePageOpenedInternal(const PanelArgs& args) override;
};

}  // namespace Game::Display
