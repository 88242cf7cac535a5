#pragma once
// One stage of tutorial B as the designer sets it: its panel, the objects switched on during the stage, the locks
// on the controls, the panel's close buttons and whether entering the stage forces the throttle.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "gameplay/tutorials/ButtonLocker.h"

namespace Game::Tutorials {

struct TutorialBStateInfo {
    struct ControlStateInfo {
        bool enable = false;
        /// Full throttle (true) or idle (false) when the stage begins.
        bool state = false;
        WL_FIELDS(ControlStateInfo)
    };

    engine::Ref<engine::GameObject> tutorialUiPanel;
    std::vector<engine::Ref<engine::GameObject>> uiObjects;
    std::vector<ButtonLocker> lockers;
    std::vector<engine::Ref<engine::Button>> closeUiPanelButtons;
    ControlStateInfo forceStateInfo;

    /// Fills the lock map; std::invalid_argument for a type listed twice.
    void PrepareLockers();
    /// `uiObjects` on, then the activate callbacks.
    void Activate() const;
    /// `uiObjects` off, then the deactivate callbacks.
    void Deactivate() const;
    /// The stage's lock on `type`; false when it has none.
    bool Locked(ButtonLockerType type) const;

    std::vector<std::function<void()>> activateCallbacks;
    std::vector<std::function<void()>> deactivateCallbacks;

    WL_FIELDS(TutorialBStateInfo)

private:
    std::map<ButtonLockerType, bool> _lockersMap;
};

}  // namespace Game::Tutorials
