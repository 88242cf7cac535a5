/*
 * Sells and fits the levels of one upgrade slot, working from the saved bought level, the saved
 * fitted level and the viewed level held here. Buy checks the viewed level, charges for it, saves
 * it as bought and hands over to Set, which saves it as fitted and moves the shared airplane
 * summary. Both setters pass the fitted and viewed pair to the slot, which redraws the bars from
 * that summary, so the summary has to be up to date before they run.
 */
#include "menu/store/ItemControl.h"

#include <stdexcept>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "foundation/common/ClickSound.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "menu/shell/NeedMoneyPanelController.h"
#include "menu/store/UpgradeAirplaneControl.h"
#include "menu/store/UpgradeComponentControl.h"
#include "menu/store/UpgradeSadwController.h"

namespace Menu::UI::Upgrades {
namespace {

namespace Components = ::Settings::Game::Models::Airplane::Components;
namespace Upgrades = ::Menu::Settings::Upgrades;

void PlayClick(const engine::Ref<engine::GameObject>& soundObject) {
    if (auto* object = soundObject.Get())
        if (auto* sound = object->GetComponent<Common::ClickSound>()) sound->PlayClick();
}

// An index past the end hides every object; a negative level cast to size_t becomes huge and does
// the same.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t shown) {
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (auto* object = objects[i].Get()) object->SetActive(i == shown);
}

}  // namespace

UpgradeComponentControl& ItemControl::Ucc() {
    if (auto* live = _ucc.Get()) return *live;
    auto* found = gameObject().GetComponentInParent<UpgradeComponentControl>(true);
    if (!found) throw std::logic_error("No UpgradeComponentControl above the store control " + gameObject().name());
    _ucc = engine::Ref<UpgradeComponentControl>(found);
    return *found;
}

void ItemControl::SetEnabledItem(std::int32_t value) {
    _enabledItem = value;
    Ucc().OnControlItemsUpdate(_setItem, _enabledItem);
}

void ItemControl::SetSetItem(std::int32_t value) {
    _setItem = value;
    Ucc().OnControlItemsUpdate(_setItem, _enabledItem);
}

std::int32_t ItemControl::GetEnabledNumUpgrade() { return Ucc().GetLevelComponent(Components::PurchasedStatus::Enabled); }

std::int32_t ItemControl::GetAlreadySetNumUpgrade() {
    return Ucc().GetLevelComponent(Components::PurchasedStatus::AlreadySet);
}

// The fitted level is refreshed first because EnableItem picks the panel from it; with nothing
// fitted (0) that is the panel of level 1.
void ItemControl::OnEnable() {
    SetSetItem(GetAlreadySetNumUpgrade());
    MarkBoughtElements(-1);
    EnableItem(_setItem);
}

// With level 2 bought and level 1 fitted, level 4 is NotYet, 3 is Buy, 2 is Set and 1 is Already.
ItemControl::BtnStatus ItemControl::StatusOf(std::int32_t level) {
    const std::int32_t bought = GetEnabledNumUpgrade();
    if (level > bought) return level == bought + 1 ? BtnStatus::Buy : BtnStatus::NotYet;
    return level == GetAlreadySetNumUpgrade() ? BtnStatus::Already : BtnStatus::Set;
}

void ItemControl::DrawBtnStatus(std::int32_t level) {
    ShowOnly(btnsStatuses, static_cast<std::size_t>(StatusOf(level)));
}

void ItemControl::MarkBoughtElements(std::int32_t bought) {
    if (bought == -1) bought = GetEnabledNumUpgrade();
    // Marks count from 1 and the vector from 0: for a bought level of 2, entries 0 and 1 show and
    // entry 2 hides.
    for (std::size_t i = 0; i < itemBoughtMarks.size(); ++i)
        if (auto* mark = itemBoughtMarks[i].Get()) mark->SetActive(static_cast<std::int32_t>(i) + 1 <= bought);
}

void ItemControl::EnableItem(std::int32_t index) {
    const std::int32_t level = index == 0 ? 1 : index;
    ShowOnly(itemPanelInfo, static_cast<std::size_t>(level - 1));
}

void ItemControl::Buy() {
    const std::int32_t next = GetEnabledNumUpgrade() + 1;
    if (_enabledItem != next)
        throw std::logic_error("Enabling operation error: enabledindex [" + std::to_string(_enabledItem) +
                               "] and NextItemToBuy [" + std::to_string(next) + "] doesn't the same!");
    auto& slot = Ucc();
    const std::int32_t price = slot.GetCost(_enabledItem);
    // The slot is at its last level: there is nothing to sell.
    if (price == -1) return;
    // A linked slot that would refuse the level must stop the purchase before the money goes.
    for (const auto& info : slot.AllComponentInfos()) {
        // The list also holds the slot itself, which the check at the top has already matched; a
        // throw here leaves money and levels untouched.
        const std::int32_t bought = Components::Extensions::GetValue(info, Components::PurchasedStatus::Enabled);
        if (bought + 1 != _enabledItem)
            throw std::logic_error("Can't buy level " + std::to_string(_enabledItem) + " of " +
                                   slot.ComponentInfo().ToString() + ": its linked slot " + info.ToString() +
                                   " has bought level " + std::to_string(bought));
    }
    if (!Money::MoneyUpdateSource::DecreaseMoney(price)) {
        PlayClick(nomoneySoundObj);
        NeedMoneyPanelController::Show();
        return;
    }
    // The bought level has to be saved before Set runs, because Set refuses a viewed level above
    // it.
    for (const auto& info : slot.AllComponentInfos())
        Components::Extensions::SetNewValue(info, Components::PurchasedStatus::Enabled, _enabledItem);
    MarkBoughtElements(-1);
    Set();
    PlayClick(buySoundObj);
}

void ItemControl::Set() {
    const std::int32_t bought = GetEnabledNumUpgrade();
    if (_enabledItem > bought)
        throw std::logic_error("Settings operation error: enabledIndex [" + std::to_string(_enabledItem) +
                               "] is higher then MaxPurchasedItem index [" + std::to_string(bought) + "]!");
    // Rereads the saved fitted level before it is overwritten; _setItem then keeps the old level
    // for the difference below.
    SetSetItem(GetAlreadySetNumUpgrade());
    if (_setItem == _enabledItem)
        throw std::logic_error("Settings operation error: enabledItem[" + std::to_string(_enabledItem) +
                               "] has alresedy been set!");
    auto& slot = Ucc();
    const std::int32_t level = _enabledItem;
    for (const auto& info : slot.AllComponentInfos())
        Components::Extensions::SetNewValue(info, Components::PurchasedStatus::AlreadySet, level);
    // Only the slot's own change moves the summary; linked slots are counted by the next `Load`.
    const auto& own = slot.ComponentInfo();
    // Current already contains the old level's change, so just the gap is added: going from a
    // speed change of 10 to one of 15 raises speed by 5.
    Upgrades::UpgradeSadwController::Current().Update(Upgrades::Sadw::Difference(
        Upgrades::UpgradeSadwController::GetSadw(own, level), Upgrades::UpgradeSadwController::GetSadw(own, _setItem)));
    // Fitted and viewed level are equal from here on, so the preview is empty and the slot raises
    // onSetComponent. The redraw reads Current, which is why this follows its update.
    SetSetItem(level);
    DrawBtnStatus(level);
}

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::ItemControl, engine::Behaviour, btnsStatuses, itemBoughtMarks, itemPanelInfo,
                 buySoundObj, nomoneySoundObj)
