/*
 * Looks up summary values in the registered table by narrowing airplane, then slot, then level,
 * and keeps the one running `Sadw` behind `Current`. A lookup by status first turns the status
 * into a saved level number and then takes the numbered path. Missing or repeated slots and levels
 * raise UpgradeTableError, which `IteratableUpdate` catches to pass over such slots, while bad
 * arguments raise std::invalid_argument and reach the caller.
 */
#include "menu/store/UpgradeSadwController.h"

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "menu/store/UpgradeTableError.h"

namespace Menu::Settings::Upgrades {
namespace {

// Lives outside the scene component, so it does not end with the table.
Sadw current;
engine::StaticReset resetCurrent{[] { current.Reset(); }};

}  // namespace

Sadw& UpgradeSadwController::Current() { return current; }

const UpgradeSadwController& UpgradeSadwController::Table() {
    const auto* table = Instance();
    if (!table || table->airplaneSADW.empty()) throw UpgradeTableError("UpgradeSADWController is not filled!");
    return *table;
}

// The first row of the airplane is taken. The reference points into the table, so it is good only
// as long as the table is.
const AirplaneSadw& UpgradeSadwController::AirplaneRow(AirplaneType airplane) const {
    for (const auto& row : airplaneSADW)
        if (row._airplane == airplane) return row;
    throw UpgradeTableError("SADW info for airplane [" + ::Settings::EnumName(airplane) + "] not found!");
}

Sadw UpgradeSadwController::GetSadw(AirplaneType airplane) { return Table().AirplaneRow(airplane).m_SADW; }

Sadw UpgradeSadwController::GetSadw(const AirplaneComponentFullInfo& info, std::int32_t num) {
    const auto& row = Table().AirplaneRow(info.Airplane);
    // Level 0 is the base of the changes and needs no table entry: an undescribed slot still gives
    // zeros, but an airplane without a row has already failed above.
    if (num == 0) return Sadw::Empty();

    const ComponentSadw* slot = nullptr;
    int slots = 0;
    // The scan goes on after a match so that repeated entries are counted. Both tags must match,
    // because the pair names the slot.
    for (const auto& entry : row._componentSADW) {
        if (entry._component != info.Component || entry._addComponent != info.AdditionalComponent) continue;
        if (!slot) slot = &entry;
        ++slots;
    }
    if (!slot) throw UpgradeTableError("Component not found. Can't get SADW");
    if (slots > 1) throw UpgradeTableError("Components are too much: [" + std::to_string(slots) + "]");

    const UpgradeSadw* found = nullptr;
    int levels = 0;
    for (const auto& level : slot->upgradeSADW) {
        if (level.num != num) continue;
        if (!found) found = &level;
        ++levels;
    }
    if (!found) throw UpgradeTableError("Number of upgrade [" + std::to_string(num) + "] not found. Can't get SADW");
    if (levels > 1) throw UpgradeTableError("Numbers of upgrade  are too much: [" + std::to_string(levels) + "]");
    return found->m_SADW;
}

Sadw UpgradeSadwController::GetSadw(const AirplaneComponentFullInfo& info, PurchasedStatus status) {
    // Both checks run before the saved level is read, and their exception type differs from table
    // errors, so `IteratableUpdate` does not swallow them.
    if (status == PurchasedStatus::Disabled)
        throw std::invalid_argument("This operation is unavailbale for PurchasedStatus.Disabled");
    if (info.IsNotValidated()) throw std::invalid_argument("Info is not validated!");
    return GetSadw(info, ::Settings::Game::Models::Airplane::Components::Extensions::GetValue(info, status));
}

// With a maximum of 200, a speed of 50 fills a quarter of its bar. The first zero in index order
// is reported, so `kNames` has to follow the order of the `Sadw` indices and cover MAX_SIZE_PARAMS
// of them.
void UpgradeSadwController::CheckMaxSadw() const {
    static constexpr const char* kNames[] = {"speed", "armor", "damage", "weight"};
    for (int i = 0; i < Sadw::MAX_SIZE_PARAMS; ++i)
        if (maxSadw[i] == 0)
            throw UpgradeTableError("UpgradeSadwController: maxSadw " + maxSadw.ToString() + " has no " + kNames[i] +
                                    " range (a bar is filled to value / max)");
}

void UpgradeSadwController::Start() { CheckMaxSadw(); }

}  // namespace Menu::Settings::Upgrades

namespace Menu::Settings::Upgrades::Utils::Extensions {

template <typename T>
void IteratableUpdate(AirplaneType airplane, const std::function<void(const Sadw&)>& update) {
    for (const auto& name : WlEnumNames(static_cast<T*>(nullptr))) {
        const auto tag = static_cast<T>(name.value);
        if (tag == T::Null) continue;
        // The ammunition type names no slot without its gun.
        if constexpr (std::is_same_v<T, AdditionalComponents>)
            if (::Settings::Game::Models::Airplane::Components::AddComponentsInfo::IsLocked(tag)) continue;
        AirplaneComponentFullInfo info{airplane, AirplaneTagName::Null, AdditionalComponents::Null};
        if constexpr (std::is_same_v<T, AirplaneTagName>)
            info.Component = tag;
        else
            info.AdditionalComponent = tag;
        // Declared outside the try so that `update` runs outside it too: an UpgradeTableError
        // raised by the callback reaches the caller and is not taken for a missing slot.
        Sadw change;
        try {
            change = UpgradeSadwController::GetSadw(info, PurchasedStatus::AlreadySet);
        } catch (const UpgradeTableError&) {
            continue;
        }
        update(change);
    }
}

// The template body is in this source file, so other files can link just the tag types
// instantiated here.
template void IteratableUpdate<AirplaneTagName>(AirplaneType, const std::function<void(const Sadw&)>&);
template void IteratableUpdate<AdditionalComponents>(AirplaneType, const std::function<void(const Sadw&)>&);

}  // namespace Menu::Settings::Upgrades::Utils::Extensions

WL_DEFINE_RECORD(Menu::Settings::Upgrades::UpgradeSadw, num, m_SADW)
WL_DEFINE_RECORD(Menu::Settings::Upgrades::ComponentSadw, _component, _addComponent, upgradeSADW)
WL_DEFINE_RECORD(Menu::Settings::Upgrades::AirplaneSadw, _airplane, m_SADW, _componentSADW)
WL_DEFINE_FIELDS(Menu::Settings::Upgrades::UpgradeSadwController, Core::SingletonBase, maxSadw, airplaneSADW)
