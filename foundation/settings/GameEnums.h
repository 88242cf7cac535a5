#pragma once
// Game-wide enumerations that key the saved records: airplane types, part tags, extra upgrades, booster types,
// ground-target kinds, the difficulty and the company tutorial variant.
//
// Stored texts hold their integer values (and, as dictionary keys, their member names), so values never change.
// Designer data may spell them by member name (WL_ENUM). `EnumName` gives a member's name ("Rockets"), or the
// decimal value for a value that names no member; `EnumFromName` is its inverse for member names only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Reflection.h"
#include "foundation/common/EnumMarkers.h"

namespace Game::Airplane::Params {

/// Progression order: a higher type is a later airplane. `JetFight` is kept in the player record.
enum class AirplaneType : std::int32_t { SPAD_S7 = 0, IL_2 = 1, BF109 = 2, PE2 = 3, JU88 = 4, FW190 = 5, B29 = 6, JetFight = 7 };
WL_ENUM(AirplaneType, SPAD_S7, IL_2, BF109, PE2, JU88, FW190, B29, JetFight)

/// The parts of an airplane; armor plates are negative, `Null` marks no part.
enum class AirplaneTagName : std::int32_t {
    Armor9 = -9, Armor8 = -8, Armor7 = -7, Armor6 = -6, Armor5 = -5, Armor4 = -4, Armor3 = -3, Armor2 = -2, Armor1 = -1,
    Null = 0,
    Engine0 = 1, Engine1 = 2, Engine2 = 3, Engine3 = 4,
    WingLeft = 5, WingRight = 6, RudderLeft = 7, RudderRight = 8, GearFront = 9, Pilot = 10, FuelTank = 11,
    Propeller0 = 12, Propeller1 = 13, Propeller2 = 14, Propeller3 = 15, ElevatorControl = 16,
    GunMachine0 = 17, GunMachine1 = 18, GunMachine2 = 19, GunMachine3 = 20,
    Canon0 = 21, Canon1 = 22, Canon2 = 23, Canon3 = 24,
};
WL_ENUM(AirplaneTagName, Armor9, Armor8, Armor7, Armor6, Armor5, Armor4, Armor3, Armor2, Armor1, Null, Engine0, Engine1,
        Engine2, Engine3, WingLeft, WingRight, RudderLeft, RudderRight, GearFront, Pilot, FuelTank, Propeller0,
        Propeller1, Propeller2, Propeller3, ElevatorControl, GunMachine0, GunMachine1, GunMachine2, GunMachine3, Canon0,
        Canon1, Canon2, Canon3)

/// Upgrades that belong to the airplane as a whole; `AmmunitionCount` addresses a gun's ammunition slot.
enum class AdditionalComponents : std::int32_t {
    Null = 0, LightWeightMaterials = 1, BombType = 2, FuelTankVolume = 3, AmmunitionCount = 4,
};
WL_ENUM(AdditionalComponents, Null, LightWeightMaterials, BombType, FuelTankVolume, AmmunitionCount)

}  // namespace Game::Airplane::Params

namespace Game::Boosters::Utils {
enum class BoosterTypes : std::int32_t { Rockets = 0, ReactiveForce = 1, TimeFreeze = 2 };
WL_ENUM(BoosterTypes, Rockets, ReactiveForce, TimeFreeze)
}  // namespace Game::Boosters::Utils

namespace Game::Params {

/// The kind of a ground target, for kill scores.
enum class EnemyTags : std::int32_t { Antiaircraft = 0, GunMachine = 1, Soldier = 2, Citizen = 3, Device = 4, Null = 5 };
WL_ENUM(EnemyTags, Antiaircraft, GunMachine, Soldier, Citizen, Device, Null)

/// The player's difficulty setting.
enum class DifficultyType : std::int32_t { Easy = 0, Normal = 1 };
WL_ENUM(DifficultyType, Easy, Normal)

/// The company tutorial variant, drawn once when a progress record is created.
enum class CompanyTutorialType : std::int32_t { TutorialA = 0, TutorialB = 1 };
WL_ENUM(CompanyTutorialType, TutorialA, TutorialB)

}  // namespace Game::Params

namespace Settings {

/// Member name of an enumeration value; the decimal value when it names no member.
template <typename E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    return Common::EnumMemberName(value);
}

/// The value whose member name is exactly `name`; nullopt for any other text (numbers included).
template <typename E>
    requires std::is_enum_v<E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : WlEnumNames(static_cast<E*>(nullptr)))
        if (name == entry.name) return static_cast<E>(entry.value);
    return std::nullopt;
}

}  // namespace Settings
