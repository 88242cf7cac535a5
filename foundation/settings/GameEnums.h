#pragma once
// Game-wide enumerations that key the saved records: airplane types, part tags, extra upgrades, booster types,
// ground-target kinds, the difficulty and the company tutorial variant.
//
// Stored texts hold their integer values (and, as dictionary keys, their member names), so values never change.
// `EnumName` gives a member's name ("Rockets"), or the decimal value for a value that names no member;
// `EnumFromName` is its inverse for member names only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Airplane::Params {

/// Progression order: a higher type is a later airplane. `JetFight` is kept in the player record.
enum class AirplaneType : std::int32_t { SPAD_S7 = 0, IL_2 = 1, BF109 = 2, PE2 = 3, JU88 = 4, FW190 = 5, B29 = 6, JetFight = 7 };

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

/// Upgrades that belong to the airplane as a whole; `AmmunitionCount` addresses a gun's ammunition slot.
enum class AdditionalComponents : std::int32_t {
    Null = 0, LightWeightMaterials = 1, BombType = 2, FuelTankVolume = 3, AmmunitionCount = 4,
};

}  // namespace Game::Airplane::Params

namespace Game::Boosters::Utils {
enum class BoosterTypes : std::int32_t { Rockets = 0, ReactiveForce = 1, TimeFreeze = 2 };
}  // namespace Game::Boosters::Utils

namespace Game::Params {

/// The kind of a ground target, for kill scores.
enum class EnemyTags : std::int32_t { Antiaircraft = 0, GunMachine = 1, Soldier = 2, Citizen = 3, Device = 4, Null = 5 };

/// The player's difficulty setting.
enum class DifficultyType : std::int32_t { Easy = 0, Normal = 1 };

/// The company tutorial variant, drawn once when a progress record is created.
enum class CompanyTutorialType : std::int32_t { TutorialA = 0, TutorialB = 1 };

}  // namespace Game::Params

namespace Settings {

/// Member name of an enumeration value; the decimal value when it names no member.
std::string EnumName(::Game::Airplane::Params::AirplaneType value);
std::string EnumName(::Game::Airplane::Params::AirplaneTagName value);
std::string EnumName(::Game::Airplane::Params::AdditionalComponents value);
std::string EnumName(::Game::Boosters::Utils::BoosterTypes value);
std::string EnumName(::Game::Params::EnemyTags value);
std::string EnumName(::Game::Params::DifficultyType value);
std::string EnumName(::Game::Params::CompanyTutorialType value);

/// The value whose member name is exactly `name`; nullopt for any other text (numbers included).
template <typename E>
std::optional<E> EnumFromName(std::string_view name);

}  // namespace Settings

namespace Settings {
template <> std::optional<::Game::Airplane::Params::AirplaneType> EnumFromName(std::string_view name);
template <> std::optional<::Game::Airplane::Params::AirplaneTagName> EnumFromName(std::string_view name);
template <> std::optional<::Game::Airplane::Params::AdditionalComponents> EnumFromName(std::string_view name);
template <> std::optional<::Game::Boosters::Utils::BoosterTypes> EnumFromName(std::string_view name);
template <> std::optional<::Game::Params::EnemyTags> EnumFromName(std::string_view name);
template <> std::optional<::Game::Params::DifficultyType> EnumFromName(std::string_view name);
template <> std::optional<::Game::Params::CompanyTutorialType> EnumFromName(std::string_view name);
}  // namespace Settings
