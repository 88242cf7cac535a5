#pragma once
// The six modifier flags of a launch, indexed by `Game::Params::GameModifierTypes`, recomputed from the player's
// record whenever the game mode or the company mode of the launch is set (`Refresh`).
//
// Readers: `JetFighter` (the game scene loads the jet instead of the chosen airplane; the hangar), `AmmoInfinity`
// (guns and the flight display ignore ammunition counts), `NuclearBombs` (bomb kind), `Gravitation` (fixed-wing
// controller, airdrome gravity lock); `Skin` and `NotSaveRecord` are carried but read by nothing.
#include <cstddef>
#include <vector>

#include "engine/scene/Reflection.h"
#include "foundation/launch/GameParams.h"

namespace Menu::Settings {

class GameModifiers {
public:
    static constexpr int MODIFIERS_COUNT = 6;

    /// No flags (absent until `Initialize`).
    GameModifiers() = default;
    /// `count` false flags.
    explicit GameModifiers(int count) : values(CreateValues(count, false)) {}
    explicit GameModifiers(std::vector<bool> flags) : values(std::move(flags)) {}

    /// The flags, indexed by `GameModifierTypes` (designer-set).
    std::vector<bool> values;

    /// The flag of `type`; std::out_of_range when the flags do not reach it (not initialised).
    bool Item(::Game::Params::GameModifierTypes type) const;
    void SetItem(::Game::Params::GameModifierTypes type, bool value);
    bool operator[](::Game::Params::GameModifierTypes type) const { return Item(type); }

    /// Six false flags when there are none.
    void Initialize();
    /// Flags present and not empty.
    bool IsInitialized() const { return !values.empty(); }

    /// Recomputes the flags for a launch (after `Initialize`): a `Tutorial` company mode clears all six first; then
    /// by game mode: `Company` and `Airfight`: JetFighter = jet switched on, AmmoInfinity = true, NuclearBombs =
    /// nuclear bombs switched on; `Free`: the same with JetFighter = false; `AntiAirCraft`, `Constructor`,
    /// `PilotSchool`: all false; the rest stay. `Save` or any other value throws std::out_of_range naming
    /// "gameMode" (the flags stay as after the first step). Reads the player record of the loaded progress record.
    void Refresh(::Game::Params::GameMode gameMode, ::Game::Params::CompanyMode companyMode);
    /// `Refresh` with the registered launch record's game mode and company mode.
    void Refresh();

    static std::vector<bool> CreateValues(int count, bool defValue);

    friend bool operator==(const GameModifiers&, const GameModifiers&) = default;

    WL_FIELDS(GameModifiers)
};

}  // namespace Menu::Settings
