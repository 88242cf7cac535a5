#pragma once
// The hidden developer panel: sets up any launch (game mode, company sub-mode, start checkpoint, airplane, the six
// modifier flags), resets or moves the company records, adds or takes money. Opening it marks the player as a
// developer for good (the flag is saved) and opens every mode, the hard company included.
//
// The game-mode drop-down offers every game mode but `Save` (no flight of that mode exists): options map to
// `GameMode` members by their names in both directions, never by position.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/GameParams.h"
#include "menu/developer/Extensions.h"
#include "menu/developer/ScrollViewControl.h"

namespace Menu::UI::Panels::Developer {

/// A button that adds `amount` money.
struct AddMoneyButton {
    engine::Ref<engine::Button> button;
    std::int32_t amount = 0;

    WL_FIELDS(AddMoneyButton)
};

class DeveloperPanelController : public engine::Behaviour {
public:
    engine::Ref<engine::Dropdown> ddGameMode;
    engine::Ref<engine::Dropdown> ddComponeyMode;
    engine::Ref<engine::Dropdown> ddComponeyPoint;
    engine::Ref<engine::Dropdown> ddAirplanes;
    /// Where the modifier toggles are listed.
    ScrollViewControl svcModifiers;
    std::vector<AddMoneyButton> addMoneyButtons;

    WL_FIELDS(DeveloperPanelController)
    WL_METHODS(DeveloperPanelController, engine::Behaviour, WL_METHOD(DeveloperPanelController, SetUp),
               WL_METHOD(DeveloperPanelController, SetMoney0),
               WL_METHOD(DeveloperPanelController, OnCompanyModeDropDownValueChange))

public:
    /// The game modes the drop-down offers, in declaration order.
    static std::vector<std::string> GameModeOptions();

    /// Applies the drop-downs and toggles: a new launch record through its setters (the current wing set-up kept);
    /// in the company game mode the company records are first set up for the chosen sub-mode (`Null` drops the
    /// new launch record); then it replaces the current one, whose flags are refreshed for its mode.
    void SetUp();
    /// Refills the checkpoint drop-down: "-1" and "0" for `Tutorial`, "1" to "21" for every other sub-mode.
    void OnCompanyModeDropDownValueChange();
    /// Through the money keeper; beyond the 32-bit range its MoneyOutOfValueException, nothing changed.
    void AddMoney(std::int32_t value);
    /// Takes all the money.
    void SetMoney0();
    /// The player's developer flag (saved).
    static void SetIsDeveloper(bool value);

    /// Replaces the options and refreshes the shown value.
    static void FillDropDown(engine::Dropdown& dropDown, const std::vector<std::string>& options);
    /// The options: the enumeration's member names in declaration order.
    template <typename Enum>
    static void FillDropDown(engine::Dropdown& dropDown) {
        FillDropDown(dropDown, GenerateOptions<Enum>());
    }
    template <typename Enum>
    static std::vector<std::string> GenerateOptions() {
        return Extensions::MemberNames<Enum>();
    }

    /// In `GameModifierTypes` order.
    const std::vector<engine::Ref<engine::Toggle>>& Modifiers() const { return _tgModifiers; }

    /// The chosen options, by name; std::invalid_argument naming the drop-down when it has no such option.
    ::Game::Params::GameMode SelectedGameMode() const;
    ::Game::Params::CompanyMode SelectedCompanyMode() const;
    std::int32_t SelectedPoint() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OpenEveryMode();
    void Build();
    void ShowLaunch();
    /// False when the new launch record is to be dropped.
    bool SetUpCompany(::Game::Params::CompanyMode companyMode, std::int32_t levelNumber);
    ::Menu::Settings::GameLoadParams* Holder();

    bool _isInitialized = false;
    engine::Ref<::Menu::Settings::GameLoadParams> _gameLoadParams;
    std::vector<engine::Ref<engine::Toggle>> _tgModifiers;
};

}  // namespace Menu::UI::Panels::Developer
