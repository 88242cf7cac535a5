/*
 * Sells the next level of an armor slot and fits it in the same step. A purchase takes the money,
 * writes the level as both owned and fitted, passes the change in the upgrade values on, and
 * finally notifies the screen. `_setItem` remembers the last fitted level, so the change can be
 * worked out against it.
 */
#include "menu/store/ArmorItemControl.h"

#include "engine/scene/FieldCodec.h"
#include "foundation/common/ClickSound.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "menu/shell/NeedMoneyPanelController.h"
#include "menu/store/UpgradeAirplaneControl.h"
#include "menu/store/UpgradeSadwController.h"

namespace Menu::UI::Upgrades {
namespace {

namespace Components = ::Settings::Game::Models::Airplane::Components;
namespace Upgrades = ::Menu::Settings::Upgrades;

void PlayClick(const engine::Ref<engine::GameObject>& soundObject) {
    if (auto* object = soundObject.Get())
        if (auto* sound = object->GetComponent<Common::ClickSound>()) sound->PlayClick();
}

}  // namespace

void ArmorItemControl::OnEnable() { SetSetItem(GetLevelComponent(PurchasedStatus::AlreadySet)); }

// Listeners such as the progress icons reread the fitted level during this call, so Buy writes the
// new level beforehand.
void ArmorItemControl::SetSetItem(std::int32_t value) {
    Uac().OnSetComponent(ComponentInfo());
    Uac().Visual().SetUp();
    _setItem = value;
}

void ArmorItemControl::Buy() {
    const std::int32_t next = GetLevelComponent(PurchasedStatus::AlreadySet) + 1;
    const std::int32_t price = GetCost(next);
    // A price of -1 means there is no next level to buy; leaving here keeps it from reaching the
    // payment.
    if (price == -1) return;
    // Payment comes before any level is written, so a refusal leaves the slot as it was.
    if (!Money::MoneyUpdateSource::DecreaseMoney(price)) {
        NeedMoneyPanelController::Show();
        PlayClick(noMoneySoundObj);
        return;
    }
    const auto& info = ComponentInfo();
    Components::Extensions::SetNewValue(info, PurchasedStatus::Enabled, next);
    Components::Extensions::SetNewValue(info, PurchasedStatus::AlreadySet, next);
    // Must run before SetSetItem, which overwrites the old level in `_setItem` that the difference
    // is taken from.
    Upgrades::UpgradeSadwController::Current().Update(Upgrades::Sadw::Difference(
        Upgrades::UpgradeSadwController::GetSadw(info, next), Upgrades::UpgradeSadwController::GetSadw(info, _setItem)));
    SetSetItem(next);
    PlayClick(buySoundObj);
}

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::ArmorItemControl, Menu::UI::Upgrades::UpgradeAirplaneExtensions, buySoundObj,
                 noMoneySoundObj)
