/*
 * Opens the menu on the panel chosen by a static return point. Scene code sets the point before
 * the menu loads; Initialize then brings up the start screen, activates the matching panel and
 * finally locks the start screen's buttons. A missing reference is logged and the remaining steps
 * still run.
 */
#include "foundation/launch/MenuLoadParams.h"

#include <string>

#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"
#include "foundation/launch/IMenuStartScreen.h"
#include "engine/scene/FieldCodec.h"

namespace Menu::Settings {
namespace {

// Kept outside the component, so the choice outlives the scene in which it was made.
MenuLoadParams::MenuLoadPoint loadPoint = MenuLoadParams::MenuLoadPoint::StartMenu;
engine::StaticReset reset{[] { loadPoint = MenuLoadParams::MenuLoadPoint::StartMenu; }};

void Activate(const engine::Ref<engine::GameObject>& object, const char* field) {
    if (auto* target = object.Get()) target->SetActive(true);
    else engine::Log::Error(std::string("MenuLoadParams: ") + field + " is not set");
}

}  // namespace

MenuLoadParams::MenuLoadPoint MenuLoadParams::LoadPoint() { return loadPoint; }
void MenuLoadParams::SetLoadPoint(MenuLoadPoint point) { loadPoint = point; }

void MenuLoadParams::Initialize() {
    // The cast gives null both for an unset reference and for a component without the interface,
    // so one error covers both.
    auto* startScreen = dynamic_cast<Menu::IMenuStartScreen*>(menuUiStartPanel.Get());
    if (startScreen) startScreen->Initialize();
    else engine::Log::Error("MenuLoadParams: menuUiStartPanel is not set to a start screen");

    switch (loadPoint) {
        case MenuLoadPoint::StartMenu:
            break;
        case MenuLoadPoint::ModeSelect:
            Activate(modeSelectPanelObject, "modeSelectPanelObject");
            break;
        case MenuLoadPoint::Map:
            Activate(mapObject, "mapObject");
            break;
        case MenuLoadPoint::Hangar:
            Activate(hangarObject, "hangarObject");
            break;
        case MenuLoadPoint::Constructor:
            // Activating a child under an inactive parent would not show it. An unset panel skips
            // this step and is logged by Activate.
            if (auto* panel = constructorPanelObject.Get(); panel && panel->parent()) panel->parent()->SetActive(true);
            Activate(constructorPanelObject, "constructorPanelObject");
            break;
    }
    // The start screen may have gone while the panel opened; look it up again.
    startScreen = dynamic_cast<Menu::IMenuStartScreen*>(menuUiStartPanel.Get());
    // Comes last because the start screen must be initialised before it is locked. The lock
    // applies even if the panel was unset.
    if (loadPoint != MenuLoadPoint::StartMenu && startScreen) startScreen->LockUi();
}

}  // namespace Menu::Settings

WL_DEFINE_FIELDS(Menu::Settings::MenuLoadParams, Core::Singleton<MenuLoadParams>, ("sortOrder", sortId), menuUiStartPanel, modeSelectPanelObject, mapObject, hangarObject, constructorPanelObject)
