#pragma once
// The in-flight pause menu: the sound settings and the aim-assist switch of its base, a continue button and a
// back-to-menu button (which hides itself before it runs, so the way back is taken once). The scene hub hands it
// the two actions and shows it while the flight is paused.
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "foundation/common/PlayerSettingsPanel.h"
#include "gameplay/scenario/IPauseMenu.h"

namespace Game::Display {

class PauseMenu : public Common::PlayerSettingsPanel, public Scenario::IPauseMenu {
public:
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> toMenuButton;

    void Initialize(Action continueAction, Action backToMenuAction) override;
    void SetActive(bool value) override;

    WL_FIELDS(PauseMenu)
};

}  // namespace Game::Display
