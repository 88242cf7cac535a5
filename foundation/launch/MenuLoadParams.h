#pragma once
// The menu return point: which panel the menu opens on when it is entered from a game scene.
//
// Game-scene code sets the static `LoadPoint` before it loads the menu (end panels, the pause menu's way back, air
// defence); `MenuLoadParams::Initialize` (start-up entry of the menu's list) brings up the start screen, opens the
// panel of `LoadPoint` and, when that is not `StartMenu`, locks the start screen's own buttons. `LoadPoint` lives
// for the whole run and is not reset when applied.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"

namespace Menu::Settings {

class MenuLoadParams : public Core::Singleton<MenuLoadParams>, public Core::InitializableController {
public:
    enum class MenuLoadPoint : std::int32_t { StartMenu = 0, ModeSelect = 1, Map = 2, Hangar = 3, Constructor = 4 };
    WL_NESTED_ENUM(MenuLoadPoint, StartMenu, ModeSelect, Map, Hangar, Constructor)

    /// The return point (starts as `StartMenu`).
    static MenuLoadPoint LoadPoint();
    static void SetLoadPoint(MenuLoadPoint point);

    /// The start screen: a component implementing `Menu::IMenuStartScreen`.
    engine::Ref<engine::Component> menuUiStartPanel;
    engine::Ref<engine::GameObject> modeSelectPanelObject;
    engine::Ref<engine::GameObject> mapObject;
    engine::Ref<engine::GameObject> hangarObject;
    /// The constructor panel; its parent object is activated first.
    engine::Ref<engine::GameObject> constructorPanelObject;

    // Its place in a sorted start-up list is the base's `sortId`, read from the scene data's "sortOrder".
    WL_FIELDS(MenuLoadParams)

public:
    /// Brings up the start screen, opens the panel of `LoadPoint`, locks the start screen's buttons unless
    /// `LoadPoint` is `StartMenu`. A panel or start screen that scene data left unset is logged as an error.
    void Initialize() override;

protected:
    void OnDisable() override { MarkDestroyed(); }
};

}  // namespace Menu::Settings
