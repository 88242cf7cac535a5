/*
 * Maps seven game enumerations to their member names and back through hand-written tables. Each
 * constexpr table pairs the values of one enumeration with their texts; `Table` turns it into a
 * span, which `EnumName` hands to `detail::NameOf` and `EnumFromName` to `detail::ValueOf`. Both
 * directions of a type read the same table, so a changed entry changes both. The tables are
 * constant, so there is no order of calls to keep.
 */
#include "foundation/settings/GameEnums.h"

#include "foundation/settings/detail/EnumNames.h"

namespace Settings {
namespace {
using detail::EnumEntry;
using namespace ::Game::Airplane::Params;
using ::Game::Boosters::Utils::BoosterTypes;
using ::Game::Params::CompanyTutorialType;
using ::Game::Params::DifficultyType;
using ::Game::Params::EnemyTags;

// Holds all eight types, values 0 to 7. The compiler does not check the table against the
// enumeration, so a new airplane type needs an entry here as well as in the header's `WL_ENUM`
// list.
constexpr EnumEntry<AirplaneType> kAirplaneTypes[] = {
    {AirplaneType::SPAD_S7, "SPAD_S7"}, {AirplaneType::IL_2, "IL_2"},   {AirplaneType::BF109, "BF109"},
    {AirplaneType::PE2, "PE2"},         {AirplaneType::JU88, "JU88"},   {AirplaneType::FW190, "FW190"},
    {AirplaneType::B29, "B29"},         {AirplaneType::JetFight, "JetFight"},
};

// Covers the whole run of values from -9 (`Armor9`) to 24 (`Canon3`), 34 entries in all. The texts
// must keep the exact spelling of the enumerators, because stored texts use member names as
// dictionary keys; "Canon0" thus keeps its single n.
constexpr EnumEntry<AirplaneTagName> kTagNames[] = {
    {AirplaneTagName::Armor9, "Armor9"},
    {AirplaneTagName::Armor8, "Armor8"},
    {AirplaneTagName::Armor7, "Armor7"},
    {AirplaneTagName::Armor6, "Armor6"},
    {AirplaneTagName::Armor5, "Armor5"},
    {AirplaneTagName::Armor4, "Armor4"},
    {AirplaneTagName::Armor3, "Armor3"},
    {AirplaneTagName::Armor2, "Armor2"},
    {AirplaneTagName::Armor1, "Armor1"},
    {AirplaneTagName::Null, "Null"},
    {AirplaneTagName::Engine0, "Engine0"},
    {AirplaneTagName::Engine1, "Engine1"},
    {AirplaneTagName::Engine2, "Engine2"},
    {AirplaneTagName::Engine3, "Engine3"},
    {AirplaneTagName::WingLeft, "WingLeft"},
    {AirplaneTagName::WingRight, "WingRight"},
    {AirplaneTagName::RudderLeft, "RudderLeft"},
    {AirplaneTagName::RudderRight, "RudderRight"},
    {AirplaneTagName::GearFront, "GearFront"},
    {AirplaneTagName::Pilot, "Pilot"},
    {AirplaneTagName::FuelTank, "FuelTank"},
    {AirplaneTagName::Propeller0, "Propeller0"},
    {AirplaneTagName::Propeller1, "Propeller1"},
    {AirplaneTagName::Propeller2, "Propeller2"},
    {AirplaneTagName::Propeller3, "Propeller3"},
    {AirplaneTagName::ElevatorControl, "ElevatorControl"},
    {AirplaneTagName::GunMachine0, "GunMachine0"},
    {AirplaneTagName::GunMachine1, "GunMachine1"},
    {AirplaneTagName::GunMachine2, "GunMachine2"},
    {AirplaneTagName::GunMachine3, "GunMachine3"},
    {AirplaneTagName::Canon0, "Canon0"},
    {AirplaneTagName::Canon1, "Canon1"},
    {AirplaneTagName::Canon2, "Canon2"},
    {AirplaneTagName::Canon3, "Canon3"},
};

// `Null` has an entry of its own, so "Null" is an ordinary name here, paired with 0, and not a
// sign of a missing value.
constexpr EnumEntry<AdditionalComponents> kAdditional[] = {
    {AdditionalComponents::Null, "Null"},
    {AdditionalComponents::LightWeightMaterials, "LightWeightMaterials"},
    {AdditionalComponents::BombType, "BombType"},
    {AdditionalComponents::FuelTankVolume, "FuelTankVolume"},
    {AdditionalComponents::AmmunitionCount, "AmmunitionCount"},
};

constexpr EnumEntry<BoosterTypes> kBoosters[] = {
    {BoosterTypes::Rockets, "Rockets"},
    {BoosterTypes::ReactiveForce, "ReactiveForce"},
    {BoosterTypes::TimeFreeze, "TimeFreeze"},
};

// `Null` is 5 in this enumeration but 0 in `kTagNames` and `kAdditional`, so the text "Null" has a
// definite value only together with the enumeration type.
constexpr EnumEntry<EnemyTags> kEnemyTags[] = {
    {EnemyTags::Antiaircraft, "Antiaircraft"}, {EnemyTags::GunMachine, "GunMachine"}, {EnemyTags::Soldier, "Soldier"},
    {EnemyTags::Citizen, "Citizen"},           {EnemyTags::Device, "Device"},         {EnemyTags::Null, "Null"},
};

constexpr EnumEntry<DifficultyType> kDifficulties[] = {{DifficultyType::Easy, "Easy"}, {DifficultyType::Normal, "Normal"}};

constexpr EnumEntry<CompanyTutorialType> kTutorials[] = {
    {CompanyTutorialType::TutorialA, "TutorialA"},
    {CompanyTutorialType::TutorialB, "TutorialB"},
};

// `N` is deduced from the array, so the span's length follows the table when entries are added.
// The span points into the table itself, which lives as long as the program.
template <typename E, std::size_t N>
std::span<const EnumEntry<E>> Table(const EnumEntry<E> (&table)[N]) {
    return {table, N};
}

}  // namespace

// The argument's type selects the overload and with it the table to search.
std::string EnumName(AirplaneType value) { return detail::NameOf(Table(kAirplaneTypes), value); }
std::string EnumName(AirplaneTagName value) { return detail::NameOf(Table(kTagNames), value); }
std::string EnumName(AdditionalComponents value) { return detail::NameOf(Table(kAdditional), value); }
std::string EnumName(BoosterTypes value) { return detail::NameOf(Table(kBoosters), value); }
std::string EnumName(EnemyTags value) { return detail::NameOf(Table(kEnemyTags), value); }
std::string EnumName(DifficultyType value) { return detail::NameOf(Table(kDifficulties), value); }
std::string EnumName(CompanyTutorialType value) { return detail::NameOf(Table(kTutorials), value); }

// The text alone does not tell the type, so a caller names it:
// `EnumFromName<AirplaneType>("BF109")` searches `kAirplaneTypes`, where that text is paired with
// value 2.
template <>
std::optional<AirplaneType> EnumFromName(std::string_view name) {
    return detail::ValueOf(Table(kAirplaneTypes), name);
}
template <>
std::optional<AirplaneTagName> EnumFromName(std::string_view name) {
    return detail::ValueOf(Table(kTagNames), name);
}
template <>
std::optional<AdditionalComponents> EnumFromName(std::string_view name) {
    return detail::ValueOf(Table(kAdditional), name);
}
template <>
std::optional<BoosterTypes> EnumFromName(std::string_view name) {
    return detail::ValueOf(Table(kBoosters), name);
}
template <>
std::optional<EnemyTags> EnumFromName(std::string_view name) {
    return detail::ValueOf(Table(kEnemyTags), name);
}
template <>
std::optional<DifficultyType> EnumFromName(std::string_view name) {
    return detail::ValueOf(Table(kDifficulties), name);
}
template <>
std::optional<CompanyTutorialType> EnumFromName(std::string_view name) {
    return detail::ValueOf(Table(kTutorials), name);
}

}  // namespace Settings
