#pragma once
// The saved records that launch parameters are checked against: those of the loaded progress record.
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/PlayerInfo.h"

namespace Menu::Settings::detail {

/// The loaded progress record's parts; std::logic_error when no progress record is loaded.
::Settings::Game::Models::CompanyModeInfo& SavedCompany();
::Settings::Game::Models::HardCompanyModeInfo& SavedHardCompany();
::Settings::Game::Models::PlayerInfo& SavedPlayer();

}  // namespace Menu::Settings::detail
