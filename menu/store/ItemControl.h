#pragma once
// The store controls of one multi-level slot: buying the next level with game money and fitting any bought level,
// for the slot and its linked slots together. It sits on or below the slot's `UpgradeComponentControl`.
//
// Buying checks, before any money is taken, that every linked slot is at the same bought level as the slot, so a
// purchase never leaves linked slots out of step.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Menu::UI::Upgrades {

class UpgradeComponentControl;

class ItemControl : public engine::Behaviour {
public:
    /// The shown status of the viewed level; its member value indexes `btnsStatuses`.
    enum class BtnStatus : std::int32_t { NotYet = 0, Buy = 1, Set = 2, Already = 3 };
    WL_NESTED_ENUM(BtnStatus, NotYet, Buy, Set, Already)

    std::vector<engine::Ref<engine::GameObject>> btnsStatuses;
    /// Mark i (from 1) shows when the bought level is at least i.
    std::vector<engine::Ref<engine::GameObject>> itemBoughtMarks;
    /// The description panel of level i (from 1).
    std::vector<engine::Ref<engine::GameObject>> itemPanelInfo;
    /// Objects carrying a click sound.
    engine::Ref<engine::GameObject> buySoundObj;
    engine::Ref<engine::GameObject> nomoneySoundObj;

    /// The viewed level; setting it lets the slot preview the move from `SetItem` to it.
    std::int32_t EnabledItem() const { return _enabledItem; }
    void SetEnabledItem(std::int32_t value);
    /// The fitted level as shown; setting it lets the slot preview the move to `EnabledItem`.
    std::int32_t SetItem() const { return _setItem; }
    void SetSetItem(std::int32_t value);

    /// The slot's bought level.
    std::int32_t GetEnabledNumUpgrade();
    /// The slot's fitted level.
    std::int32_t GetAlreadySetNumUpgrade();

    /// The status of level `level` for the slot's saved levels.
    BtnStatus StatusOf(std::int32_t level);
    /// Shows only the status object of level `level`.
    void DrawBtnStatus(std::int32_t level);
    /// Buys the viewed level (it must be the next one) and fits it; not enough money opens the need-money panel.
    void Buy();
    /// Fits the viewed level (it must be bought and not fitted) on the slot and its linked slots.
    void Set();
    void EnableItemCallback(std::int32_t num) { SetEnabledItem(num); }
    /// Shows the bought marks up to `bought` (-1 reads the bought level).
    void MarkBoughtElements(std::int32_t bought);
    /// Shows only the description panel of level `index` (level 1 for 0).
    void EnableItem(std::int32_t index);

    /// The slot; std::logic_error when none is among the parents.
    UpgradeComponentControl& Ucc();

    WL_FIELDS(ItemControl)
    WL_METHODS(ItemControl, engine::Behaviour, WL_METHOD(ItemControl, Buy), WL_METHOD(ItemControl, Set))

protected:
    void OnEnable() override;

private:
    std::int32_t _enabledItem = 0;
    std::int32_t _setItem = 0;
    engine::Ref<UpgradeComponentControl> _ucc;
};

}  // namespace Menu::UI::Upgrades
