#pragma once
// The four-value summary of an airplane shown by the upgrade screen's bars: speed, armor, damage and weight, in
// that order. Values are whole designer units; an airplane's summary is its base values plus the change of every
// fitted level.
#include <cstdint>
#include <string>

#include "engine/scene/Reflection.h"
#include "foundation/settings/GameEnums.h"

namespace Menu::Settings::Upgrades {

struct Sadw {
    static constexpr std::uint8_t MAX_SIZE_PARAMS = 4;

    std::int32_t _speed = 0;
    std::int32_t _armor = 0;
    std::int32_t _damage = 0;
    std::int32_t _wght = 0;

    /// 0 speed, 1 armor, 2 damage, 3 weight; any other index raises std::out_of_range "Index out of range!".
    std::int32_t& operator[](int index);
    std::int32_t operator[](int index) const;

    /// Adds `other`, value by value.
    void Update(const Sadw& other);
    /// `newValue` - `oldValue`, value by value.
    static Sadw Difference(const Sadw& newValue, const Sadw& oldValue);
    static Sadw Empty() { return {}; }
    void Reset() { *this = Empty(); }
    /// The airplane's base values plus the change of each slot's fitted level; slots the summary table has no
    /// entry for add nothing. A missing or empty table, or no base row for the airplane, raises.
    void Load(::Game::Airplane::Params::AirplaneType airplane);

    /// "S[{0}] A[{1}] D[{2}] W[{3}]".
    std::string ToString() const;

    friend bool operator==(const Sadw&, const Sadw&) = default;

    WL_FIELDS(Sadw)
};

}  // namespace Menu::Settings::Upgrades
