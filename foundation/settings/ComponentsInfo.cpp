/*
 * Stores and looks up the upgrade levels of an airplane's parts, extra upgrades and gun
 * ammunition. Each group keeps two lists, bought and fitted, filled by slot index in `New` from
 * the airplane's default levels, but afterwards searched by tag. `ReadLevel` and `WriteLevel` hold
 * the status rules for all three groups; the classes around them add only their checks for tags
 * and negative values. `Extensions` is the way in from a full key: it fetches the airplane's
 * record and picks the group. Filling slots queues no save, while an accepted write does so
 * through `TagValue::SetValue`.
 */
#include "foundation/settings/ComponentsInfo.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/settings/AirplaneInfo.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/RecordHooks.h"
#include "foundation/settings/SaveRequests.h"

namespace Settings::Game::Models::Airplane::Components {
namespace {

using Params::AdditionalComponents;
using Params::AirplaneTagName;

// 24 positive values plus 9 negative ones fill the 33 slots exactly. The table is built at compile
// time, so a range that grows past `SLOTS_COUNT` fails to compile.
constexpr std::array<AirplaneTagName, ComponentsInfo::SLOTS_COUNT> kPartSlots = [] {
    std::array<AirplaneTagName, ComponentsInfo::SLOTS_COUNT> slots{};
    std::size_t i = 0;
    for (int value = 1; value <= 24; ++value) slots[i++] = static_cast<AirplaneTagName>(value);
    for (int value = -9; value <= -1; ++value) slots[i++] = static_cast<AirplaneTagName>(value);
    return slots;
}();

// The first match wins if a tag occurs twice. The pointer goes into the vector and is invalid once
// the vector grows.
template <typename T>
TagValue<T>* FindSlot(std::vector<TagValue<T>>& values, T tag) {
    for (auto& entry : values)
        if (entry.Tag() == tag) return &entry;
    return nullptr;
}

template <typename T>
const TagValue<T>* FindSlot(const std::vector<TagValue<T>>& values, T tag) {
    for (const auto& entry : values)
        if (entry.Tag() == tag) return &entry;
    return nullptr;
}

/// The slot of `tag`, added at level 0 when the stored text lacked it.
template <typename T>
TagValue<T>& SlotFor(std::vector<TagValue<T>>& values, T tag) {
    if (auto* slot = FindSlot(values, tag)) return *slot;
    // Adding the entry queues no save by itself; the caller's `SetValue` does. The reference holds
    // only until the list grows again.
    return values.emplace_back(tag, 0);
}

// With 2 bought and 1 fitted, `AlreadySet` gives 1, `Enabled` 2 and `Disabled` 3.
template <typename T>
std::int32_t ReadLevel(const std::vector<TagValue<T>>& bought, const std::vector<TagValue<T>>& fitted, T tag,
                       PurchasedStatus status) {
    if (status == PurchasedStatus::AlreadySet) {
        const auto* slot = FindSlot(fitted, tag);
        return slot ? slot->Value() : 0;
    }
    const auto* slot = FindSlot(bought, tag);
    const std::int32_t level = slot ? slot->Value() : 0;
    if (status == PurchasedStatus::Enabled) return level;
    // The largest level is returned unchanged, since adding 1 would overflow a signed integer.
    return level == std::numeric_limits<std::int32_t>::max() ? level : level + 1;
}

template <typename T>
void WriteLevel(std::vector<TagValue<T>>& bought, std::vector<TagValue<T>>& fitted, T tag, PurchasedStatus status,
                std::int32_t value) {
    switch (status) {
        case PurchasedStatus::Enabled: {
            const auto* slot = FindSlot(bought, tag);
            // Widened to 64 bits so that `level + 1` cannot overflow at the largest level.
            const std::int64_t level = slot ? slot->Value() : 0;
            // Levels are bought one at a time: with 2 bought, 3 is stored, while 2 and 4 are
            // ignored without an error. The fitted level does not move.
            if (value == level + 1) SlotFor(bought, tag).SetValue(value);
            return;
        }
        case PurchasedStatus::AlreadySet: {
            const auto* slot = FindSlot(bought, tag);
            const std::int32_t level = slot ? slot->Value() : 0;
            // The limit comes from the bought list, the write goes to the fitted one. With 3
            // bought, fitting 1 is accepted and 4 ignored, so a purchase has to be written before
            // it is fitted.
            if (value <= level) SlotFor(fitted, tag).SetValue(value);
            return;
        }
        case PurchasedStatus::Disabled:
            throw std::logic_error("Unavailable command for PurchaseStatus[" + EnumName(status) + "]");
    }
}

template <typename T>
void PutSlot(std::vector<TagValue<T>>& values, std::size_t index, T tag, std::int32_t value) {
    // Entries added to fill a gap carry the default tag and level 0 until their own index is put.
    if (values.size() <= index) values.resize(index + 1);
    // Replaces the whole entry instead of calling `SetValue`, which would queue a save for each
    // slot filled.
    values[index] = TagValue<T>(tag, value);
}

// Gives the gun's place in `GunsTags`; the ammunition accessors call it just for the exception on
// other tags.
std::size_t GunIndex(AirplaneTagName tag) {
    const auto found = std::find(ComponentsInfo::GunsTags.begin(), ComponentsInfo::GunsTags.end(), tag);
    if (found == ComponentsInfo::GunsTags.end())
        throw std::invalid_argument("No ammunition slot for " + ::Settings::EnumName(tag));
    return static_cast<std::size_t>(found - ComponentsInfo::GunsTags.begin());
}

}  // namespace

// ------------------------------------------------------------------------------------------- TagValue

template <typename T>
void TagValue<T>::SetValue(std::int32_t value) {
    // No status rule is checked here: a direct call can store a level that `WriteLevel` would
    // refuse.
    value_ = value;
    SaveRequests::Call<GameSettings>();
}

template <typename T>
std::string TagValue<T>::ToString() const {
    return "TagValue [" + ::Settings::EnumName(tag_) + " : " + std::to_string(value_) + "]";
}

// The header declares these instantiations `extern`, and the member bodies are visible only here,
// so a further tag type needs its own line here to link.
template class TagValue<AirplaneTagName>;
template class TagValue<AdditionalComponents>;

// ------------------------------------------------------------------------------------------- base

template <typename T>
std::int32_t ComponentsBaseInfo<T>::Item(T tag, PurchasedStatus status) const {
    return ReadLevel(availableValues_, setValues_, tag, status);
}

template <typename T>
void ComponentsBaseInfo<T>::SetItem(T tag, PurchasedStatus status, std::int32_t value) {
    WriteLevel(availableValues_, setValues_, tag, status, value);
}

template <typename T>
void ComponentsBaseInfo<T>::SetValues(std::size_t index, T tag, std::int32_t value) {
    PutSlot(availableValues_, index, tag, value);
    PutSlot(setValues_, index, tag, value);
}

template class ComponentsBaseInfo<AirplaneTagName>;
template class ComponentsBaseInfo<AdditionalComponents>;

// ------------------------------------------------------------------------------------------- parts

std::span<const AirplaneTagName> ComponentsInfo::SlotTags() { return kPartSlots; }

ComponentsInfo ComponentsInfo::New(Params::AirplaneType airplane) {
    ComponentsInfo info;
    info.availableValues_.reserve(SLOTS_COUNT);
    info.setValues_.reserve(SLOTS_COUNT);
    info.availableAmmunitionValues_.resize(GunsTags.size());
    info.setAmmunitionValues_.resize(GunsTags.size());
    // Gives each ammunition slot its gun tag at level 0; the part loop below then replaces these
    // with the guns' default levels.
    for (std::size_t i = 0; i < GunsTags.size(); ++i) {
        info.availableAmmunitionValues_[i] = TagValue<AirplaneTagName>(GunsTags[i], 0);
        info.setAmmunitionValues_[i] = TagValue<AirplaneTagName>(GunsTags[i], 0);
    }
    // Each step runs through the `SetValues` override, which fills the ammunition slots along with
    // the part slots.
    for (std::size_t i = 0; i < SLOTS_COUNT; ++i) info.SetValueByComponent(i, kPartSlots[i], airplane);
    return info;
}

std::int32_t ComponentsInfo::Item(AirplaneTagName tag, PurchasedStatus status) const {
    if (tag == AirplaneTagName::Null) return 0;
    return ComponentsBaseInfo::Item(tag, status);
}

void ComponentsInfo::SetItem(AirplaneTagName tag, PurchasedStatus status, std::int32_t value) {
    // Returns before the status is looked at, so `Null` or a negative value with `Disabled` does
    // not raise the exception.
    if (tag == AirplaneTagName::Null || value < 0) return;
    ComponentsBaseInfo::SetItem(tag, status, value);
}

void ComponentsInfo::SetValueByComponent(std::size_t index, AirplaneTagName tag, Params::AirplaneType airplane) {
    // `Null` is never passed to the default level lookup.
    const std::int32_t level =
        tag == AirplaneTagName::Null ? 0 : RecordHooks::DefaultAirplaneLevels()->PartLevel(airplane, tag);
    SetValues(index, tag, level);
}

void ComponentsInfo::SetValues(std::size_t index, AirplaneTagName tag, std::int32_t value) {
    ComponentsBaseInfo::SetValues(index, tag, value);
    const auto gun = std::find(GunsTags.begin(), GunsTags.end(), tag);
    if (gun == GunsTags.end()) return;
    // The ammunition lists have their own order, so `index` cannot be used for them: `GunMachine0`
    // goes to position 4.
    const auto position = static_cast<std::size_t>(gun - GunsTags.begin());
    PutSlot(availableAmmunitionValues_, position, tag, value);
    PutSlot(setAmmunitionValues_, position, tag, value);
}

std::int32_t ComponentsInfo::GetAmmunitionValue(AirplaneTagName tag, PurchasedStatus status) const {
    // Called for its check alone; the slot itself is found by tag below. Without it, a tag that is
    // no gun would read as level 0, or 1 for `Disabled`.
    GunIndex(tag);
    return ReadLevel(availableAmmunitionValues_, setAmmunitionValues_, tag, status);
}

void ComponentsInfo::SetAmmunitionValue(AirplaneTagName tag, PurchasedStatus status, std::int32_t value) {
    // Keeps `WriteLevel` from adding an ammunition slot for a part that is no gun.
    GunIndex(tag);
    WriteLevel(availableAmmunitionValues_, setAmmunitionValues_, tag, status, value);
}

// ------------------------------------------------------------------------------------------- extra upgrades

bool AddComponentsInfo::IsLocked(AdditionalComponents tag) {
    return std::find(LockedTypes.begin(), LockedTypes.end(), tag) != LockedTypes.end();
}

AddComponentsInfo AddComponentsInfo::New(Params::AirplaneType airplane) {
    AddComponentsInfo info;
    // The lists start empty and grow by one entry per step, as the indexes rise from 0.
    for (std::size_t i = 0; i < SLOTS_COUNT; ++i) info.SetValueByComponent(i, SlotTags[i], airplane);
    return info;
}

std::int32_t AddComponentsInfo::Item(AdditionalComponents tag, PurchasedStatus status) const {
    // Gives 0 for every status, whereas an unlocked type with no stored slot reads 1 for
    // `Disabled`.
    if (IsLocked(tag)) return 0;
    return ComponentsBaseInfo::Item(tag, status);
}

void AddComponentsInfo::SetItem(AdditionalComponents tag, PurchasedStatus status, std::int32_t value) {
    if (value < 0 || IsLocked(tag)) return;
    ComponentsBaseInfo::SetItem(tag, status, value);
}

void AddComponentsInfo::SetValueByComponent(std::size_t index, AdditionalComponents tag, Params::AirplaneType airplane) {
    const std::int32_t level = IsLocked(tag) ? 0 : RecordHooks::DefaultAirplaneLevels()->AdditionalLevel(airplane, tag);
    SetValues(index, tag, level);
}

// ------------------------------------------------------------------------------------------- keys and lookups

std::string AirplaneComponentFullInfo::ToString() const {
    return "Air:" + ::Settings::EnumName(Airplane) + " | Comp:" + ::Settings::EnumName(Component) +
           " | AddComp" + ::Settings::EnumName(AdditionalComponent);
}

std::int32_t Extensions::GetValue(const AirplaneComponentFullInfo& info, PurchasedStatus status) {
    if (info.IsNotValidated()) return 0;
    auto& record = AirplaneInfo::Get(info.Airplane);
    // Must come before the part test: an ammunition key also carries the gun in `Component` and
    // would otherwise read the gun's own level. `AmmunitionCount` with a `Null` component passes
    // the check above and raises std::invalid_argument in `GunIndex`.
    if (info.AdditionalComponent == AdditionalComponents::AmmunitionCount)
        return record.componentsInfo.GetAmmunitionValue(info.Component, status);
    if (info.Component != AirplaneTagName::Null) return record.componentsInfo.Item(info.Component, status);
    return record.addComponentsInfo.Item(info.AdditionalComponent, status);
}

// Picks the group in the same order as `GetValue`, and the two must stay in step. A refused level
// is dropped without notice, so a caller that needs to know has to read the level back.
void Extensions::SetNewValue(const AirplaneComponentFullInfo& info, PurchasedStatus status, std::int32_t value) {
    if (info.IsNotValidated()) return;
    auto& record = AirplaneInfo::Get(info.Airplane);
    if (info.AdditionalComponent == AdditionalComponents::AmmunitionCount)
        record.componentsInfo.SetAmmunitionValue(info.Component, status, value);
    else if (info.Component != AirplaneTagName::Null)
        record.componentsInfo.SetItem(info.Component, status, value);
    else
        record.addComponentsInfo.SetItem(info.AdditionalComponent, status, value);
}

// Must throw on every path: it is declared `[[noreturn]]`, and the `GetValue` template ends with
// this call instead of a return.
void Extensions::ThrowNoEntry(const std::string& tagName) {
    throw std::out_of_range("No upgrade entry for " + tagName);
}

}  // namespace Settings::Game::Models::Airplane::Components
