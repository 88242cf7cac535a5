#include "menu/RegisterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/RegisterComponents.h"
#include "menu/MenuLoader.h"
#include "menu/MenuUIStart.h"
#include "menu/loading/LoadWindowController.h"
#include "menu/developer/CheatPanelController.h"
#include "menu/developer/DeveloperPanelController.h"
#include "menu/modes/ConstructorPanelController.h"
#include "menu/shell/AndroidBackButton.h"
#include "menu/shell/Links.h"
#include "menu/shell/NavigationButton.h"
#include "menu/shell/NeedMoneyPanelController.h"
#include "menu/shell/ObjectAppearAnimation.h"
#include "menu/shell/StatisticsPanel.h"
#include "menu/hangar/AirplaneNavigationPanel.h"
#include "menu/hangar/AirplaneSwitchButton.h"
#include "menu/hangar/HangarNavigationButton.h"
#include "menu/modes/LevelSelectionPanelController.h"
#include "menu/modes/MapNavigationButton.h"
#include "menu/modes/MapPanelController.h"
#include "menu/modes/ModeButtons.h"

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
    engine::RegisterComponentTypes<Menu::UI::Modes::ConstructorPanelController>();
    engine::RegisterComponentTypes<Menu::UI::Panels::Developer::CheatPanelController>();
    engine::RegisterComponentTypes<Menu::UI::Panels::Developer::DeveloperPanelController>();
    engine::RegisterComponentTypes<Menu::UI::Modes::MapPanelController>();
    engine::RegisterComponentTypes<Menu::UI::Modes::LevelSelectionPanelController>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::AirplaneSwitchButton>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::HangarNavigationButton>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::AirplaneNavigationPanel>();
    engine::RegisterComponentTypes<Menu::UI::Modes::ChooseModeButton, Menu::UI::Modes::HardModeButton>();
    engine::RegisterComponentTypes<Menu::UI::Modes::LevelSelectModeButton>();
    engine::RegisterComponentTypes<Menu::UI::Modes::CompanyModeNavigationButton>();
    engine::RegisterComponentTypes<Menu::UI::Modes::MapNavigationButton>();
}

}  // namespace menu
