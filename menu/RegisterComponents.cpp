#include "menu/RegisterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/RegisterComponents.h"
#include "menu/MenuLoader.h"
#include "menu/MenuUIStart.h"
#include "menu/loading/LoadWindowController.h"
#include "menu/shell/AndroidBackButton.h"
#include "menu/shell/Links.h"
#include "menu/shell/NavigationButton.h"
#include "menu/shell/NeedMoneyPanelController.h"
#include "menu/shell/ObjectAppearAnimation.h"
#include "menu/shell/StatisticsPanel.h"

namespace menu {

void RegisterComponents() {
    foundation::RegisterComponents();
    engine::RegisterComponentTypes<Menu::MenuLoader, Menu::MenuUIStart>();
    engine::RegisterComponentTypes<Menu::NavigationButton>();
    engine::RegisterComponentTypes<Menu::AndroidBackButton, Menu::AndroidQuitGameButton>();
    engine::RegisterComponentTypes<Menu::NeedMoneyPanelController>();
    engine::RegisterComponentTypes<Menu::ObjectAppearAnimation>();
    engine::RegisterComponentTypes<Menu::Links>();
    engine::RegisterComponentTypes<Menu::StatisticsPanel>();
    engine::RegisterComponentTypes<Menu::Loading::LoadWindowController>();
}

}  // namespace menu
