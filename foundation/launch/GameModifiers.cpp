/*
 * Recomputes a launch's modifier flags from its game mode, its company mode and the saved player.
 * Refresh makes sure the list is filled, clears it for the tutorial, then overwrites the flags
 * that the game mode governs. The overload without arguments takes both modes from the registered
 * launch record. Access by flag is range-checked, so a list that was never filled throws.
 */
#include "foundation/launch/GameModifiers.h"

#include <stdexcept>
#include <string>

#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/LaunchRecords.h"
#include "engine/scene/FieldCodec.h"

namespace Menu::Settings {

using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;
using ::Game::Params::GameModifierTypes;

namespace {
// A negative value wraps to a huge index, so the single upper-bound check in Item and SetItem
// rejects it too.
std::size_t IndexOf(GameModifierTypes type) { return static_cast<std::size_t>(type); }
}  // namespace

bool GameModifiers::Item(GameModifierTypes type) const {
    if (IndexOf(type) >= values.size())
        throw std::out_of_range("GameModifiers: no flag " + ::Settings::EnumName(type) + " (" +
                                std::to_string(values.size()) + " flags)");
    return values[IndexOf(type)];
}

void GameModifiers::SetItem(GameModifierTypes type, bool value) {
    if (IndexOf(type) >= values.size())
        throw std::out_of_range("GameModifiers: no flag " + ::Settings::EnumName(type) + " (" +
                                std::to_string(values.size()) + " flags)");
    values[IndexOf(type)] = value;
}

void GameModifiers::Initialize() {
    // Only an empty list is filled; existing values survive, and a shorter list keeps its length.
    if (values.empty()) values = CreateValues(MODIFIERS_COUNT, false);
}

std::vector<bool> GameModifiers::CreateValues(int count, bool defValue) {
    // A negative count gives an empty list instead of converting to a huge size.
    return std::vector<bool>(count > 0 ? static_cast<std::size_t>(count) : 0u, defValue);
}

void GameModifiers::Refresh(GameMode gameMode, CompanyMode companyMode) {
    Initialize();
    // Runs before the mode step, so a tutorial in Company mode still ends with AmmoInfinity on:
    // with the jet off and the bombs on, flags 1,0,1,0,0,1 become 0,0,0,1,1,0.
    if (companyMode == CompanyMode::Tutorial) values.assign(values.size(), false);
    switch (gameMode) {
        case GameMode::Company:
        case GameMode::Airfight: {
            const auto& player = detail::SavedPlayer();
            SetItem(GameModifierTypes::JetFighter, player.jetFighterInfo.IsActive());
            SetItem(GameModifierTypes::AmmoInfinity, true);
            SetItem(GameModifierTypes::NuclearBombs, player.nuclearBombInfo.IsActive());
            return;
        }
        case GameMode::Free: {
            const auto& player = detail::SavedPlayer();
            SetItem(GameModifierTypes::JetFighter, false);
            SetItem(GameModifierTypes::AmmoInfinity, true);
            SetItem(GameModifierTypes::NuclearBombs, player.nuclearBombInfo.IsActive());
            return;
        }
        case GameMode::AntiAirCraft:
        case GameMode::Constructor:
        case GameMode::PilotSchool:
            values.assign(values.size(), false);
            return;
        case GameMode::Save:
            break;
    }
    throw std::out_of_range("Argument out of range: gameMode = " + ::Settings::EnumName(gameMode));
}

void GameModifiers::Refresh() {
    const auto& launch = GameLoadParams::Settings();
    Refresh(launch.GetGameMode(), launch.GetStoryMode().GetCompanyMode());
}

}  // namespace Menu::Settings

WL_DEFINE_RECORD(Menu::Settings::GameModifiers, values)
