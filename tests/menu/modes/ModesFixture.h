/*
 * Prepares the saved progress that menu tests start from: `Use` copies a `Progress` into a new
 * record, publishes it as the current one and creates the launch holder if there is none. Tests
 * then adjust `record` or `Launch()` before they switch a panel on.
 */
#pragma once
// A launch holder over a progress record set up for the case at hand.
#include <memory>

#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/AirplaneInfo.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "tests/support/EngineFixture.h"

namespace menu_testing {

/// Saved progress the mode buttons read.
struct Progress {
    int tutorialCheckpoint = 1;  // 1: completed
    int checkpoint = 1;
    bool hardAvailable = false;
    int hardCheckpoint = 1;
    bool levelSelection = false;
    bool firstCompanyLoad = true;
    bool firstMapLoad = false;
};

class ModesFixture : public testing_support::EngineFixture {
public:
    // May be called once per round of a test. The record is replaced, so take references into it
    // anew, while the holder is kept and launch settings are not reset here.
    void Use(const Progress& p) {
        record = std::make_shared<Settings::Game::GameSettings>(Settings::Game::GameSettings::New());
        Settings::CurrentRecords::SetProgress(record);
        auto& company = record->gameModeInfos.companyModeInfo;
        // Checkpoint 1 is not written, which leaves the value a new record comes with.
        if (p.checkpoint > 1) company.SetCheckpointNumber(p.checkpoint);
        company.SetTutorialCheckpointNumber(p.tutorialCheckpoint);
        company.SetIsLevelSelectionAvailable(p.levelSelection);
        record->gameModeInfos.hardModeCompanyInfo.SetIsAvailable(p.hardAvailable);
        record->gameModeInfos.hardModeCompanyInfo.SetCheckpointNumber(p.hardCheckpoint);
        record->firstRunInfo.SetIsFirstCompanyLoad(p.firstCompanyLoad);
        record->firstRunInfo.SetIsFirstMapLoad(p.firstMapLoad);
        Settings::Game::Models::Airplane::AirplaneInfo::OpenNewAirplane(p.checkpoint);
        if (!holder) holder = Make("Launch")->AddComponent<Menu::Settings::GameLoadParams>();
    }
    // Call `Use` first, as it creates the holder.
    Menu::Settings::GameSettings& Launch() { return Menu::Settings::GameLoadParams::Settings(); }

    std::shared_ptr<Settings::Game::GameSettings> record;
    Menu::Settings::GameLoadParams* holder = nullptr;
};

}  // namespace menu_testing
