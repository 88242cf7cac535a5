#pragma once
// The menu's start screen: brought up by the menu return point (`MenuLoadParams::Initialize`) before it opens a
// deeper panel, and locked (its own buttons hidden) when the menu opens on such a panel.
//
// Bringing it up: its object on; one background on (background 0 on the very first menu entry of a player, else a
// uniform draw); background 3 entered from a game scene sends "TrainMute" to `trainSound`; `block` off; "Play" to
// the animator of every object of `aimations`; the sibling-game panel, when there is one, is asked whether to show;
// then the progress record's first-menu-load flag is cleared (which queues a save of the progress record). The
// camera sway of background 0 joins the sequence when the camera shaker exists (between the background and `block`).
// A scene without backgrounds is a scene error: it is logged and the rest of the sequence runs.
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/launch/IMenuStartScreen.h"

namespace Menu {

class MenuUIStart : public engine::Behaviour, public Core::InitializableController, public IMenuStartScreen {
public:
    /// The alternative backgrounds, all inactive in the scene.
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
    /// Objects whose animator gets "Play" when the screen comes up.
    std::vector<engine::Ref<engine::GameObject>> aimations;
    /// Gets "TrainMute" on background 3 when the menu is entered from a game scene.
    engine::Ref<engine::Animator> trainSound;
    /// Carries the menu camera's slow sway, switched on for background 0.
    engine::Ref<engine::GameObject> shakerVer1;
    /// Switched off when the screen comes up.
    engine::Ref<engine::GameObject> block;
    /// The start screen's own buttons.
    engine::Ref<engine::GameObject> uiContainer;

    WL_FIELDS(MenuUIStart)

public:
    /// Brings the screen up (see above). Needs a loaded progress record.
    void Initialize() override;
    /// Switches `uiContainer` off.
    void LockUi() override;

    /// The background switched on by the last `Initialize`, or -1.
    int backgroundIndex() const { return backgroundIndex_; }

protected:
    void OnDestroy() override { MarkDestroyed(); }

private:
    int backgroundIndex_ = -1;
};

}  // namespace Menu
