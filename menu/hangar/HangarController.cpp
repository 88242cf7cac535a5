/*
 * Runs the hangar screen: on each opening it wires the launch mode's buttons, shows the launch's
 * airplane, offers a purchase where one is due and updates the bonus icons. `Start` does the
 * one-time work, registering the panels and subscribing to the airplane events. After that the
 * arrows and information buttons drive it by events, to which it answers by enabling or locking
 * the airplane's upgrades and by hiding or showing its own controls. Closing disposes the wired
 * buttons; the subscriptions stay until the object is destroyed.
 */
#include "menu/hangar/HangarController.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/NumberFormat.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/AirplaneInfo.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "menu/hangar/AirplaneSwitchButton.h"
#include "menu/hangar/CorvessaPanel.h"
#include "menu/hangar/HangarShopButton.h"
#include "menu/shell/NeedMoneyPanelController.h"
#include "menu/store/IconProgressContainer.h"

namespace Menu::UI::Hangar {
namespace {

using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;
using ::Game::Params::GameModifierTypes;
using AirplaneInfo = ::Settings::Game::Models::Airplane::AirplaneInfo;

::Menu::Settings::GameSettings& Launch() { return ::Menu::Settings::GameLoadParams::Settings(); }

bool JetFighterOn() { return Launch().Modifiers().Item(GameModifierTypes::JetFighter); }

::Settings::Game::GameSettings& Progress() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("HangarController: no progress record is loaded");
    return *progress;
}

}  // namespace

// True for company mode other than level selection. Elsewhere every airplane counts as available
// and no purchase is offered.
bool HangarController::NeedMatch() {
    const auto& launch = Launch();
    return launch.GetGameMode() == GameMode::Company &&
           launch.GetStoryMode().companyMode != CompanyMode::LevelSelection;
}

bool HangarController::AirplaneIsAvailable(AirplaneType type) {
    if (!NeedMatch()) return true;
    // Relies on the enum's order: with a highest available value of 2, airplanes 0 to 2 pass and 3
    // does not.
    return static_cast<int>(type) <= static_cast<int>(AirplaneInfo::MaxAvailable());
}

// Searches the controller's own list rather than the registered panels, so it does not depend on
// `Start` having run.
AirplaneNavigationPanel& HangarController::GetNavigationPanel(AirplaneType type) const {
    for (const auto& ref : airplaneNavigationPanels)
        if (auto* panel = ref.Get(); panel && panel->Type() == type) return *panel;
    throw std::out_of_range("HangarController '" + gameObject().name() + "': no panel for airplane " +
                            std::to_string(static_cast<int>(type)));
}

void HangarController::OnEnable() {
    auto* attraction = attractionController.Get();
    InitializeNavigationButtons(attraction ? attraction->OpenSection() : ShopSection::Best);
    // Must come before the purchase offer, which reads the `maxAvailableAirplaneType_` set here.
    ActivateAirplaneUi();
    OfferAirplanePurchase();
    const auto flights = Progress().statistics.FlightsCount();
    for (const auto& ref : bonusIcons)
        if (auto* icon = ref.Get()) icon->Initialize(flights);
}

void HangarController::Start() {
    auto& firstRun = Progress().firstRunInfo;
    if (firstRun.IsFirstHangarEntry()) {
        if (auto* panel = tutorialPanel.Get()) panel->SetActive(true);
        // Cleared even when no tutorial panel is set, so the first entry is used up either way.
        firstRun.SetIsFirstHangarEntry(false);
    }
    // Makes the panels known to `AirplaneNavigationPanel::Find`, which the arrows need for a
    // switch.
    for (const auto& ref : airplaneNavigationPanels)
        if (auto* panel = ref.Get()) AirplaneNavigationPanel::Register(*panel);
    Core::EventManager::AddHandler(Core::EventType::HangarAirplaneSwitch,
                                   Core::EventHandler::Of<&HangarController::OnAirplaneSwitch>(this));
    Core::EventManager::AddHandler(Core::EventType::HangarAirplaneInfo,
                                   Core::EventHandler::Of<&HangarController::OnAirplaneInfo>(this));
    subscribed_ = true;
    if (auto* panel = CorvessaPanel::Instance()) panel->TryShowPanel();
}

void HangarController::OnDisable() {
    for (const auto& ref : wiredButtons_) {
        auto* button = ref.Get();
        if (!button) continue;
        // Caught for each button, so that one failing disposal does not leave the rest undisposed
        // or skip the clean-up after the loop.
        try {
            button->Dispose();
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("HangarController: disposing a navigation button failed: ") +
                                 error.what());
        }
    }
    wiredButtons_.clear();
    Upgrades::IconProgressContainer::SetContainersState(false);
}

void HangarController::OnDestroy() {
    // The list is static and outlives this object; left filled, it would carry this hangar's
    // panels into the next one's registrations.
    AirplaneNavigationPanel::ClearInstances();
    if (subscribed_) {
        Core::EventManager::RemoveHandler(Core::EventType::HangarAirplaneSwitch,
                                          Core::EventHandler::Of<&HangarController::OnAirplaneSwitch>(this));
        Core::EventManager::RemoveHandler(Core::EventType::HangarAirplaneInfo,
                                          Core::EventHandler::Of<&HangarController::OnAirplaneInfo>(this));
        subscribed_ = false;
    }
    // The purchase listener is not removed in `OnDisable`; it goes here or when a later offer
    // replaces it.
    if (auto* button = purchaseListenerButton_.Get()) button->onClick.RemoveListener(purchaseListener_);
}

void HangarController::InitializeNavigationButtons(ShopSection section) {
    const auto mode = Launch().GetGameMode();
    // Each mode has its own row of fly, back and shop buttons; only the launch mode's row is shown, so the player
    // never sees a button that nothing wired, and the back key goes to the live back button.
    for (auto* button : GetComponentsInChildren<HangarNavigationButton>(true)) {
        const bool launchModes = button->gameMode == mode;
        button->gameObject().SetActive(launchModes);
        if (!launchModes) continue;
        // The shop button needs the section it is to open, which the plain `Initialize` does not
        // take.
        if (auto* shopButton = dynamic_cast<HangarShopButton*>(button))
            shopButton->Initialize(section);
        else
            button->Initialize();
        // Remembers just the buttons initialized in this opening, which are the ones `OnDisable`
        // must dispose.
        wiredButtons_.emplace_back(button);
    }
}

void HangarController::ActivateAirplaneUi() {
    activeAirplaneType_ = Launch().GetAvailableAirplane(true);
    maxAvailableAirplaneType_ = AirplaneInfo::MaxAvailable();
    const auto selected = AirplaneSwitchButton::SelectedAirplaneType();
    // The shared selection may still name another airplane, whose panel would otherwise stay on
    // beside the new one; both changes are made at once, without a slide.
    if (selected != activeAirplaneType_) GetNavigationPanel(selected).SetActive(false);
    GetNavigationPanel(activeAirplaneType_).SetActive(true);
    // Raised even when the airplane is the same as before, so that listeners such as the arrows
    // refresh on each opening.
    Core::EventManager::RaiseEvent(Core::EventType::HangarAirplaneSwitch, {activeAirplaneType_});
}

void HangarController::OfferAirplanePurchase() {
    // -1 stands for no offer and remains when either check below returns.
    offeredPrice_ = -1;
    if (!NeedMatch()) return;
    const auto offered = maxAvailableAirplaneType_;
    if (AirplaneInfo::Get(offered).IsPurchased()) return;
    const std::int32_t price = Money::MoneyUpdateSource::GetAirplaneCost();
    offeredPrice_ = price;
    if (auto* text = airplanePurchaseCostText.Get()) text->text = Common::Extensions::ToMoneyString(price);
    if (auto* panel = airplanePurchasePanel.Get()) panel->SetActive(true);
    auto* button = airplanePurchaseButton.Get();
    if (!button) return;
    // One action only: an earlier opening's price is stale.
    if (auto* previous = purchaseListenerButton_.Get()) previous->onClick.RemoveListener(purchaseListener_);
    purchaseListenerButton_ = engine::Ref<engine::Button>(button);
    // Airplane and price are captured by value, so a click charges the price written on the panel
    // even if the cost source has changed since. The airplane is marked as purchased only when the
    // money could be taken; otherwise the need-money panel shows.
    purchaseListener_ = button->onClick.AddListener([offered, price] {
        if (Money::MoneyUpdateSource::DecreaseMoney(price)) {
            AirplaneInfo::Get(offered).SetIsPurchased(true);
        } else {
            NeedMoneyPanelController::Show();
        }
    });
}

void HangarController::OnAirplaneSwitch(const Core::EventArgs& args) {
    OnAirplaneChanged(Core::EventManager::Arg<AirplaneType>(args, 0));
}

void HangarController::OnAirplaneInfo(const Core::EventArgs& args) {
    SetVisibleUiAndUpgrade(Core::EventManager::Arg<bool>(args, 0), Core::EventManager::Arg<AirplaneType>(args, 1));
}

void HangarController::OnAirplaneChanged(AirplaneType type) {
    // With the jet fighter modifier on, the jet is the one usable airplane, whatever
    // `AirplaneIsAvailable` would say.
    const bool available = JetFighterOn() ? type == AirplaneType::JetFight : AirplaneIsAvailable(type);
    auto& panel = GetNavigationPanel(type);
    // Raising the tick first does two things: this call passes as the newest, and the late step of
    // an earlier slide out becomes stale. If that step holds tick 4, the panel now has 5 and the
    // step cannot lock the upgrades again.
    panel.SetInteractableUpgradeElements(available, ++panel.syncTick);
    // The trigger is set only when availability changes, so moving between two available airplanes
    // does not restart the animation. Index 1 is the trigger for available, 0 for unavailable.
    if (available == animatorState_) return;
    animatorState_ = available;
    if (auto* animator = planeSelectionAnimator.Get())
        animator->SetTrigger(PlaneSelectionAnimatorTriggers[available ? 1 : 0]);
}

// Alpha alone would leave invisible controls in the way of the information view, so input is
// switched off and on together with it. The upgrade panel of `type` follows the same flag, which
// is why the event must carry the same airplane when closing as when opening.
void HangarController::SetVisibleUiAndUpgrade(bool show, AirplaneType type) {
    if (auto* group = uiCanvasGroup.Get()) {
        group->alpha = show ? 1.0f : 0.0f;
        group->interactable = show;
        group->blocksRaycasts = show;
    }
    GetNavigationPanel(type).SetVisibleUpgradePanel(show);
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::HangarController, engine::Behaviour, tutorialPanel, attractionController,
                 airplanePurchasePanel,
                 airplanePurchaseButton, airplanePurchaseCostText, airplaneNavigationPanels, planeSelectionAnimator,
                 uiCanvasGroup, bonusIcons)
