#pragma once
// What the mode-selection buttons write into the launch record (`GameLoadParams::Settings()`), each write through
// the record's own setters so the saved progress decides what is taken. Needs a registered launch holder and a
// loaded progress record.
#include <cstdint>

#include "foundation/launch/GameParams.h"

namespace Menu::UI::Modes {

/// The company entry: (first-run variant only) the first-company-load flag cleared, then game mode `Company`, then
/// a story mode `Base` (tutorial completed) or `Tutorial` with the launch record's level number, then the highest
/// available airplane.
void WriteCompanyEntry(bool firstRunVariant);

/// A mode button: the game mode, then the airplane the mode flies (highest available for the company's tutorial,
/// base and hard sub-modes, air fight and free flight; `SPAD_S7` for the constructor and the pilot school;
/// unchanged for level selection and air defence). A mode other than the company also gets the empty story mode
/// (`Null`, -4): those modes start in their start area whatever company checkpoint the record carried. The company while the launch record carries sub-mode `Null`
/// (no sub-mode chosen) is std::logic_error "It's unavailable to play CompanyMode with StoryMode.Null!", raised
/// before anything is written.
void WriteChosenMode(::Game::Params::GameMode mode);

/// A company sub-mode button: a story mode of `companyMode` with the launch record's level number first, then
/// everything `WriteChosenMode(mode)` writes.
void WriteSubMode(::Game::Params::CompanyMode companyMode, ::Game::Params::GameMode mode);

/// The company map's level index for a launch level number: clamped to 1..21, minus 1.
int MapLevelIndex(std::int32_t levelNumber);

}  // namespace Menu::UI::Modes

namespace Settings::Game {
class GameSettings;
}

namespace Menu::UI::Modes {

/// The progress record in use; std::logic_error when none is loaded.
::Settings::Game::GameSettings& ProgressRecord();

}  // namespace Menu::UI::Modes
