#pragma once
// The upgrade slots of one airplane's saved record: for each part and each extra upgrade the level bought and
// the level fitted, and for each gun its ammunition levels.
//
// Levels are asked for and written by `PurchasedStatus`:
// - reading: `AlreadySet` gives the fitted level, `Enabled` the bought level, anything else the bought level + 1;
// - writing: `Enabled` accepts exactly the bought level + 1 (buying the next level) and sets the bought level;
//   `AlreadySet` accepts a value up to the bought level (fitting a bought level) and sets the fitted level;
//   `Disabled` raises "Unavailable command for PurchaseStatus[Disabled]"; any other status is ignored.
// An accepted write queues a save. A slot that a stored text lacks reads as level 0 and is added when written.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/settings/GameEnums.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game::Models::Airplane::Components {

namespace Params = ::Game::Airplane::Params;

/// Which level of a slot is meant: `Disabled` the next level, `Enabled` the bought one, `AlreadySet` the fitted.
enum class PurchasedStatus : std::int32_t { Disabled = 0, Enabled = 1, AlreadySet = 2 };
WL_ENUM(PurchasedStatus, Disabled, Enabled, AlreadySet)

template <typename T>
struct TagValueType;
template <>
struct TagValueType<Params::AirplaneTagName> {
    static constexpr std::string_view value =
        "Settings.Game.Models.Airplane.Components.TagValue<Game.Airplane.Params.AirplaneTagName>";
};
template <>
struct TagValueType<Params::AdditionalComponents> {
    static constexpr std::string_view value =
        "Settings.Game.Models.Airplane.Components.TagValue<Game.Airplane.Params.AdditionalComponents>";
};

/// One slot's level for one tag.
template <typename T>
class TagValue {
public:
    static constexpr std::string_view kJsonType = TagValueType<T>::value;

    TagValue() = default;
    TagValue(T tag, std::int32_t value) : tag_(tag), value_(value) {}

    T Tag() const { return tag_; }
    std::int32_t Value() const { return value_; }
    /// Stores the level and queues a save.
    void SetValue(std::int32_t value);
    /// "TagValue [{tag name} : {value}]".
    std::string ToString() const;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("Tag", self.tag_);
        v("Value", self.value_);
    }

    friend bool operator==(const TagValue&, const TagValue&) = default;

private:
    T tag_{};
    std::int32_t value_ = 0;
};

template <typename T>
class ComponentsBaseInfo {
public:
    virtual ~ComponentsBaseInfo() = default;

    /// The level of `tag` by status.
    virtual std::int32_t Item(T tag, PurchasedStatus status) const;
    /// Writes the level of `tag` by status.
    virtual void SetItem(T tag, PurchasedStatus status, std::int32_t value);
    /// Slot `index` := (`tag`, the airplane's default level for it), bought and fitted.
    virtual void SetValueByComponent(std::size_t index, T tag, Params::AirplaneType airplane) = 0;
    /// Slot `index` := (`tag`, `value`), bought and fitted (no save queued).
    virtual void SetValues(std::size_t index, T tag, std::int32_t value);

    /// Level bought per slot ("availableValues").
    const std::vector<TagValue<T>>& AvailableValues() const { return availableValues_; }
    /// Level fitted per slot ("setValues").
    const std::vector<TagValue<T>>& FittedValues() const { return setValues_; }

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("availableValues", self.availableValues_);
        v("setValues", self.setValues_);
    }

protected:
    ComponentsBaseInfo() = default;
    ComponentsBaseInfo(const ComponentsBaseInfo&) = default;
    ComponentsBaseInfo& operator=(const ComponentsBaseInfo&) = default;
    explicit ComponentsBaseInfo(std::size_t slots) : availableValues_(slots), setValues_(slots) {}

    std::vector<TagValue<T>> availableValues_;
    std::vector<TagValue<T>> setValues_;
};

extern template class TagValue<Params::AirplaneTagName>;
extern template class TagValue<Params::AdditionalComponents>;
extern template class ComponentsBaseInfo<Params::AirplaneTagName>;
extern template class ComponentsBaseInfo<Params::AdditionalComponents>;

/// Slots of the airplane's parts: 33, `Engine0` ... `Canon3` then `Armor9` ... `Armor1`, plus 8 gun ammunition slots.
class ComponentsInfo final : public ComponentsBaseInfo<Params::AirplaneTagName> {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.Airplane.Components.ComponentsInfo";
    static constexpr std::size_t SLOTS_COUNT = 33;
    /// The guns, in the order of the ammunition slots.
    static constexpr std::array<Params::AirplaneTagName, 8> GunsTags = {
        Params::AirplaneTagName::Canon0,      Params::AirplaneTagName::Canon1,      Params::AirplaneTagName::Canon2,
        Params::AirplaneTagName::Canon3,      Params::AirplaneTagName::GunMachine0, Params::AirplaneTagName::GunMachine1,
        Params::AirplaneTagName::GunMachine2, Params::AirplaneTagName::GunMachine3,
    };
    /// Each slot's part, in slot order (every tag but `Null`, by its value read as an unsigned number).
    static std::span<const Params::AirplaneTagName> SlotTags();

    ComponentsInfo() = default;
    /// Every slot, bought and fitted, at the airplane's default level (ammunition at the gun's level).
    static ComponentsInfo New(Params::AirplaneType airplane);

    /// `Null` gives 0.
    std::int32_t Item(Params::AirplaneTagName tag, PurchasedStatus status) const override;
    /// `Null` and negative values are ignored.
    void SetItem(Params::AirplaneTagName tag, PurchasedStatus status, std::int32_t value) override;
    void SetValueByComponent(std::size_t index, Params::AirplaneTagName tag, Params::AirplaneType airplane) override;
    /// Also fills the gun's ammunition slots.
    void SetValues(std::size_t index, Params::AirplaneTagName tag, std::int32_t value) override;

    /// The ammunition level of a gun by status (a tag outside `GunsTags` raises std::invalid_argument).
    std::int32_t GetAmmunitionValue(Params::AirplaneTagName tag, PurchasedStatus status) const;
    void SetAmmunitionValue(Params::AirplaneTagName tag, PurchasedStatus status, std::int32_t value);

    const std::vector<TagValue<Params::AirplaneTagName>>& AvailableAmmunitionValues() const {
        return availableAmmunitionValues_;
    }
    const std::vector<TagValue<Params::AirplaneTagName>>& FittedAmmunitionValues() const { return setAmmunitionValues_; }

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("availableAmmunitionValues", self.availableAmmunitionValues_);
        v("setAmmunitionValues", self.setAmmunitionValues_);
        ComponentsBaseInfo::Fields(Json::AsBase<ComponentsBaseInfo>(self), v);
    }

private:
    std::vector<TagValue<Params::AirplaneTagName>> availableAmmunitionValues_;
    std::vector<TagValue<Params::AirplaneTagName>> setAmmunitionValues_;
};

/// The extra-upgrade slots: `LightWeightMaterials`, `BombType`, `FuelTankVolume`.
class AddComponentsInfo final : public ComponentsBaseInfo<Params::AdditionalComponents> {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.Airplane.Components.AddComponentsInfo";
    static constexpr std::size_t SLOTS_COUNT = 3;
    /// Types without a slot.
    static constexpr std::array<Params::AdditionalComponents, 2> LockedTypes = {
        Params::AdditionalComponents::Null, Params::AdditionalComponents::AmmunitionCount};
    static constexpr std::array<Params::AdditionalComponents, 3> SlotTags = {
        Params::AdditionalComponents::LightWeightMaterials, Params::AdditionalComponents::BombType,
        Params::AdditionalComponents::FuelTankVolume};

    AddComponentsInfo() = default;
    static AddComponentsInfo New(Params::AirplaneType airplane);

    /// A locked type gives 0.
    std::int32_t Item(Params::AdditionalComponents tag, PurchasedStatus status) const override;
    /// Locked types and negative values are ignored.
    void SetItem(Params::AdditionalComponents tag, PurchasedStatus status, std::int32_t value) override;
    void SetValueByComponent(std::size_t index, Params::AdditionalComponents tag, Params::AirplaneType airplane) override;

    static bool IsLocked(Params::AdditionalComponents tag);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        ComponentsBaseInfo::Fields(Json::AsBase<ComponentsBaseInfo>(self), v);
    }
};

/// A part and an extra upgrade of one airplane (value).
struct AirplaneComponentInfo {
    Params::AirplaneTagName Component = Params::AirplaneTagName::Null;
    Params::AdditionalComponents AdditionalComponent = Params::AdditionalComponents::Null;
    friend bool operator==(const AirplaneComponentInfo&, const AirplaneComponentInfo&) = default;
    WL_FIELDS(AirplaneComponentInfo)
};

/// The key of one upgrade slot (not stored): a part slot has `Component` set and `AdditionalComponent` `Null`,
/// an extra-upgrade slot the reverse, a gun's ammunition slot the gun's tag and `AmmunitionCount`.
struct AirplaneComponentFullInfo {
    Params::AirplaneType Airplane = Params::AirplaneType::SPAD_S7;
    Params::AirplaneTagName Component = Params::AirplaneTagName::Null;
    Params::AdditionalComponents AdditionalComponent = Params::AdditionalComponents::Null;

    /// Neither a part nor an extra upgrade.
    bool IsNotValidated() const {
        return Component == Params::AirplaneTagName::Null && AdditionalComponent == Params::AdditionalComponents::Null;
    }
    /// "Air:{0} | Comp:{1} | AddComp{2}".
    std::string ToString() const;
    friend bool operator==(const AirplaneComponentFullInfo&, const AirplaneComponentFullInfo&) = default;
};

/// The slot lookups.
class Extensions {
public:
    /// 0 for a key that names no slot; else the level of the slot of `AirplaneInfo::Get(info.Airplane)`.
    static std::int32_t GetValue(const AirplaneComponentFullInfo& info, PurchasedStatus status);
    /// Nothing for a key that names no slot; else writes the slot's level by status.
    static void SetNewValue(const AirplaneComponentFullInfo& info, PurchasedStatus status, std::int32_t value);

    /// The value of the first entry with `tag` (raises std::out_of_range when there is none).
    template <typename T>
    static std::int32_t GetValue(const std::vector<TagValue<T>>& values, T tag) {
        for (const auto& entry : values)
            if (entry.Tag() == tag) return entry.Value();
        ThrowNoEntry(::Settings::EnumName(tag));
    }
    /// Sets the value of the first entry with `tag`, queuing a save (raises std::out_of_range when there is none).
    template <typename T>
    static void SetNewValue(std::vector<TagValue<T>>& values, T tag, std::int32_t value) {
        for (auto& entry : values) {
            if (entry.Tag() == tag) {
                entry.SetValue(value);
                return;
            }
        }
        ThrowNoEntry(::Settings::EnumName(tag));
    }

private:
    [[noreturn]] static void ThrowNoEntry(const std::string& tagName);
};

}  // namespace Settings::Game::Models::Airplane::Components
