/*
 * Tells the engine which menu classes scene and template files can name. One function runs
 * straight through: it first lets the gameplay module register its own types, then hands the
 * menu's classes to the component registry, one or two in a call. The one state behaviour goes
 * through a separate call. The function lives in namespace menu while the classes live in Menu;
 * C++ treats these as two unrelated namespaces, so the capital letter in the type names matters.
 */
#include "menu/RegisterComponents.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "gameplay/RegisterComponents.h"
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
#include "menu/hangar/AirplaneInfoButton.h"
#include "menu/hangar/BonusIcon.h"
#include "menu/hangar/CorvessaPanel.h"
#include "menu/hangar/FlightCountUpdater.h"
#include "menu/hangar/HangarController.h"
#include "menu/hangar/PlaneSelectionState.h"
#include "menu/hangar/HangarShopButton.h"
#include "menu/hangar/ShopAttractionController.h"
#include "menu/modes/LevelSelectionPanelController.h"
#include "menu/modes/MapNavigationButton.h"
#include "menu/modes/MapPanelController.h"
#include "menu/modes/ModeButtons.h"
#include "menu/modes/free/DeveloperMissionSelector.h"
#include "menu/modes/free/DistanceLeaderBoardController.h"
#include "menu/modes/free/FreePanelController.h"
#include "menu/modes/free/MissionAwaitController.h"
#include "menu/modes/free/MissionStatusController.h"
#include "menu/modes/free/MissionUiController.h"
#include "menu/modes/AirFightPanelController.h"
#include "menu/modes/AntiAircraftPanelController.h"
#include "menu/modes/ModePanelAppearAnimation.h"
#include "menu/modes/ModeSelectionPanelController.h"
#include "menu/shop/Shop.h"
#include "menu/shop/ShopSectionButton.h"
#include "menu/store/ArmorComponentTotalProgress.h"
#include "menu/store/ArmorItemControl.h"
#include "menu/store/IconProgress.h"
#include "menu/store/IconProgressContainer.h"
#include "menu/store/ItemControl.h"
#include "menu/store/SadwVisual.h"
#include "menu/store/UpgradeAirplaneControl.h"
#include "menu/store/UpgradeComponentControl.h"
#include "menu/store/UpgradeNumComponentControl.h"
#include "menu/store/UpgradeUiComponentControl.h"
#include "menu/store/UpgradeSadwController.h"
#include "menu/store/UpgradesCostController.h"

namespace menu {

// A new menu component needs its header included above and its type named in a call below; with
// the include alone the code still compiles, but this function does not register the type.
void RegisterComponents() {
    // The gameplay qualifier is needed: inside namespace menu a bare RegisterComponents() would
    // name this same function and call itself without end. Being first, the call puts the types of
    // the module below in place before those of the menu.
    gameplay::RegisterComponents();
    engine::RegisterComponentTypes<Menu::MenuLoader, Menu::MenuUIStart>();
    engine::RegisterComponentTypes<Menu::NavigationButton>();
    // AndroidQuitGameButton has no header of its own name in the include list, so it arrives
    // through another one. Look for such companion types before dropping an include.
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
    engine::RegisterComponentTypes<Menu::UI::Hangar::JetFightNavigationPanel>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::AirplaneInfoButton>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::HangarController>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::BonusIcon>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::FlightCountUpdater>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::CorvessaPanel>();
    // PlaneSelectionState goes through RegisterStateBehaviours, unlike its neighbours, because it
    // is a behaviour of an animation state and not a component attached to an object. Keep it out
    // of the component calls when regrouping this list.
    engine::RegisterStateBehaviours<Menu::UI::Hangar::PlaneSelectionState>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::HangarShopButton>();
    engine::RegisterComponentTypes<Menu::UI::Hangar::ShopAttractionController>();
    // These two types, and LevelSelectModeButton and CompanyModeNavigationButton after them, have
    // no headers of their own names above, while the included ModeButtons.h matches no registered
    // type by name.
    engine::RegisterComponentTypes<Menu::UI::Modes::ChooseModeButton, Menu::UI::Modes::HardModeButton>();
    engine::RegisterComponentTypes<Menu::UI::Modes::LevelSelectModeButton>();
    engine::RegisterComponentTypes<Menu::UI::Modes::CompanyModeNavigationButton>();
    engine::RegisterComponentTypes<Menu::UI::Modes::MapNavigationButton>();
    engine::RegisterComponentTypes<Menu::UI::Modes::Free::FreePanelController>();
    engine::RegisterComponentTypes<Menu::UI::Modes::Free::MissionStatusController>();
    // The two mission controllers sit in the nested namespace Free::Mission, although their
    // headers lie in menu/modes/free beside that of MissionStatusController, which is in Free
    // itself. The folder of a header does not tell which namespace to write here.
    engine::RegisterComponentTypes<Menu::UI::Modes::Free::Mission::MissionUiController>();
    engine::RegisterComponentTypes<Menu::UI::Modes::Free::Mission::MissionAwaitController>();
    engine::RegisterComponentTypes<Menu::UI::Modes::Free::DeveloperMissionSelector>();
    engine::RegisterComponentTypes<Menu::UI::Modes::Free::LeaderBoard::DistanceLeaderBoardController>();
    engine::RegisterComponentTypes<Menu::UI::Modes::ModeSelectionPanelController>();
    // The five appear animations are registered one by one under their concrete names;
    // ModePanelAppearAnimation, the name of the included header, is not registered. The animation
    // of a further mode needs a line of its own.
    engine::RegisterComponentTypes<Menu::UI::Modes::PilotSchoolPanelAppearAnimation>();
    engine::RegisterComponentTypes<Menu::UI::Modes::FreePanelAppearAnimation>();
    engine::RegisterComponentTypes<Menu::UI::Modes::ConstructorPanelAppearAnimation>();
    engine::RegisterComponentTypes<Menu::UI::Modes::AntiAirCraftPanelAppearAnimation>();
    engine::RegisterComponentTypes<Menu::UI::Modes::AirFightPanelAppearAnimation>();
    engine::RegisterComponentTypes<Menu::UI::Modes::AirFightPanelController>();
    engine::RegisterComponentTypes<Menu::UI::Modes::AntiAircraftPanelController>();
    engine::RegisterComponentTypes<Menu::UI::Shop>();
    engine::RegisterComponentTypes<Menu::UI::ShopSectionButton>();
    // These two are in Menu::Settings::Upgrades and the types after them in Menu::UI::Upgrades,
    // though the headers of both groups lie in menu/store.
    engine::RegisterComponentTypes<Menu::Settings::Upgrades::UpgradesCostController>();
    engine::RegisterComponentTypes<Menu::Settings::Upgrades::UpgradeSadwController>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::SadwVisual, Menu::UI::Upgrades::UpgradeAirplaneVisual>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::UpgradeAirplaneControl>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::IconProgressContainer>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::IconProgress, Menu::UI::Upgrades::ArmorTaggedIconProgress>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::UpgradeComponentControl>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::UpgradeNumComponentControl>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::UpgradeUiComponentControl>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::ItemControl, Menu::UI::Upgrades::ArmorItemControl>();
    // ArmorComponentTotalProgress.h is included above, but no type of that name is registered; the
    // three total-progress types are named singly instead.
    engine::RegisterComponentTypes<Menu::UI::Upgrades::ArmorIconTotalProgress>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::ArmorTextTotalProgress>();
    engine::RegisterComponentTypes<Menu::UI::Upgrades::AchievementArmorTotalProgress>();
}

}  // namespace menu
