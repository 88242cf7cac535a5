/*
 * Gives access to parts of the loaded progress record, looking the record up again on each call so
 * that a later load is picked up.
 */
#include "foundation/launch/LaunchRecords.h"

#include <stdexcept>

#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::Settings::detail {
namespace {
::Settings::Game::GameSettings& Progress() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    // Callers receive references, which cannot express absence, so a missing record has to throw.
    if (!progress) throw std::logic_error("Launch parameters: no progress record is loaded");
    return *progress;
}
}  // namespace

::Settings::Game::Models::CompanyModeInfo& SavedCompany() { return Progress().gameModeInfos.companyModeInfo; }
::Settings::Game::Models::HardCompanyModeInfo& SavedHardCompany() {
    return Progress().gameModeInfos.hardModeCompanyInfo;
}
::Settings::Game::Models::PlayerInfo& SavedPlayer() { return Progress().playerInfo; }

}  // namespace Menu::Settings::detail
