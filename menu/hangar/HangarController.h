#pragma once
// The hangar panel. Each opening wires the navigation buttons of the launch's mode, shows the launch airplane,
// makes the game-money offer of the highest available airplane and lets the bonus icons check the flight count.
// While it is open it follows the airplane shown: an airplane the launch does not allow puts the selection
// animator into "Wrong" (the scene makes the forward button unusable there) and its store non-interactable.
//
// Availability: in the company mode, except its level selection, every airplane up to the highest available one;
// with the jet fighter switched on, only the jet fighter; everywhere else every airplane.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventManager.h"
#include "foundation/settings/GameEnums.h"
#include "menu/hangar/AirplaneNavigationPanel.h"
#include "menu/hangar/BonusIcon.h"
#include "menu/hangar/HangarNavigationButton.h"
#include "menu/hangar/ShopAttractionController.h"

namespace Menu::UI::Hangar {

class HangarController : public engine::Behaviour {
public:
    /// Selection animator triggers: index 0 "Wrong", index 1 "Correct".
    static constexpr std::array<std::string_view, 2> PlaneSelectionAnimatorTriggers{"Wrong", "Correct"};

    /// Shown on the first hangar entry.
    engine::Ref<engine::GameObject> tutorialPanel;
    /// Chooses the shop button's section at each opening.
    engine::Ref<ShopAttractionController> attractionController;
    engine::Ref<engine::GameObject> airplanePurchasePanel;
    engine::Ref<engine::Button> airplanePurchaseButton;
    engine::Ref<engine::Text> airplanePurchaseCostText;
    /// One per airplane type, the jet fighter included.
    std::vector<engine::Ref<AirplaneNavigationPanel>> airplaneNavigationPanels;
    engine::Ref<engine::Animator> planeSelectionAnimator;
    /// The hangar's own controls.
    engine::Ref<engine::CanvasGroup> uiCanvasGroup;
    std::vector<engine::Ref<BonusIcon>> bonusIcons;

    WL_FIELDS(HangarController)

public:
    /// In the company mode with a sub-mode other than level selection, true up to the highest available airplane;
    /// true otherwise.
    static bool AirplaneIsAvailable(::Game::Airplane::Params::AirplaneType type);
    /// Whether the launch limits the airplanes (the company, except its level selection).
    static bool NeedMatch();

    /// The first panel of `type` in `airplaneNavigationPanels`; std::out_of_range naming the type when none.
    AirplaneNavigationPanel& GetNavigationPanel(::Game::Airplane::Params::AirplaneType type) const;

    void OnAirplaneChanged(::Game::Airplane::Params::AirplaneType type);
    /// The hangar's controls and the airplane's upgrade panel shown or hidden (the information view's switch).
    void SetVisibleUiAndUpgrade(bool show, ::Game::Airplane::Params::AirplaneType type);

    /// The price of the pending offer, -1 when none was made at the latest opening.
    std::int32_t offeredPrice() const { return offeredPrice_; }
    bool animatorState() const { return animatorState_; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitializeNavigationButtons(ShopSection section);
    void ActivateAirplaneUi();
    void OfferAirplanePurchase();
    void OnAirplaneSwitch(const Core::EventArgs& args);
    void OnAirplaneInfo(const Core::EventArgs& args);

    bool animatorState_ = true;
    bool subscribed_ = false;
    ::Game::Airplane::Params::AirplaneType activeAirplaneType_ = ::Game::Airplane::Params::AirplaneType::SPAD_S7;
    ::Game::Airplane::Params::AirplaneType maxAvailableAirplaneType_ = ::Game::Airplane::Params::AirplaneType::SPAD_S7;
    std::vector<engine::Ref<HangarNavigationButton>> wiredButtons_;
    engine::UiEvent<>::ListenerId purchaseListener_ = 0;
    engine::Ref<engine::Button> purchaseListenerButton_;
    std::int32_t offeredPrice_ = -1;
};

}  // namespace Menu::UI::Hangar
