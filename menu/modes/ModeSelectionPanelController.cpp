/*
 * Fills the panel from two sources: the launch settings choose the sub-panel to open and the
 * company counter to read, and the progress record supplies the figures of the other modes and the
 * first-load flag. Opening and text writing run at each enable, while the company entry button is
 * wired from Start. The texts are snapshots, so progress that changes while the panel is open
 * appears only after another UpdateProgressTexts.
 */
#include "menu/modes/ModeSelectionPanelController.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/NumberFormat.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/GameSettings.h"
#include "menu/modes/ModeButtons.h"
#include "menu/modes/ModeLaunchWrites.h"

namespace Menu::UI::Modes {
namespace {

// An unset text is skipped, so a scene may leave out a label without affecting the others.
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* target = text.Get()) target->text = value;
}

}  // namespace

void ModeSelectionPanelController::Start() { SetCorrectCompanyButtonController(); }

void ModeSelectionPanelController::OnEnable() {
    OpenPanel();
    UpdateProgressTexts();
}

void ModeSelectionPanelController::OpenPanel() {
    using ::Game::Params::GameMode;
    // Stays null both for a mode without a case and for a panel reference that is unset; either
    // way no sub-panel is switched on.
    engine::GameObject* panel = nullptr;
    switch (::Menu::Settings::GameLoadParams::Settings().gameMode) {
        case GameMode::Company: panel = companyPanel.Get(); break;
        case GameMode::Airfight: panel = airFightPanel.Get(); break;
        case GameMode::AntiAirCraft: panel = antiAircraftPanel.Get(); break;
        case GameMode::Free: panel = freeModePanel.Get(); break;
        case GameMode::Constructor: panel = constructorPanel.Get(); break;
        case GameMode::PilotSchool: panel = pilotSchoolPanel.Get(); break;
        default: break;
    }
    if (panel) panel->SetActive(true);
}

void ModeSelectionPanelController::UpdateProgressTexts() {
    const auto& launch = ::Menu::Settings::GameLoadParams::Settings();
    // The launch record's story mode decides which of the two company records is read, so normal
    // and hard progress are never mixed in one figure.
    const bool hard = launch.GetStoryMode().GetCompanyMode() == ::Game::Params::CompanyMode::Hardmode;
    const std::int32_t checkpoint = hard ? ::Menu::Settings::GameSettings::HardCompanyModeInfo().CheckpointNumber()
                                         : ::Menu::Settings::GameSettings::CompanyModeInfo().CheckpointNumber();
    // The checkpoint number counts from 1 and 20 steps make the whole: checkpoint 1 gives 0,
    // checkpoint 6 gives 5 / 20 * 100 = 25, and checkpoint 21 gives 100. The cast matters, as
    // integer division would yield 0 for every checkpoint from 1 to 20.
    const float percent = static_cast<float>(checkpoint - 1) / 20.0f * 100.0f;
    const std::string company = Common::Extensions::FormatSingle(percent, "#0.#") + "%";
    Write(companyProgressText, company);
    Write(companyProgressPanelText, company);

    auto& modes = ProgressRecord().gameModeInfos;
    const std::string missions = std::to_string(modes.freeModeInfo.MissionsCompletedCount()) + "/" +
                                 std::to_string(::Settings::Game::Models::FreeModeInfo::MISSIONS_COUNT);
    Write(completedMissionsText, missions);
    Write(completedMissionsPanelText, missions);
    Write(pilotSchoolProgressText, std::to_string(modes.pilotSchoolModeInfo.SuccessfulLandings()));
    Write(airFightRecordText, std::to_string(modes.airFightModeInfo.Record()));
    Write(antiAircraftRecordText, modes.antiAircraftModeInfo.RecordTime());
}

void ModeSelectionPanelController::SetCorrectCompanyButtonController() {
    auto* holder = companyStartObject.Get();
    if (!holder) {
        engine::Log::Error("ModeSelectionPanelController: " + gameObject().Path() + " has no companyStartObject");
        return;
    }
    const bool firstLoad = ProgressRecord().firstRunInfo.IsFirstCompanyLoad();
    // Stops at the first button whose setting equals the flag. With the flag true, a button set to
    // false is passed over and left uninitialized, and the first one set to true is initialized.
    for (auto* button : holder->GetComponents<CompanyModeNavigationButton>()) {
        if (button->isFirstLoadSettings != firstLoad) continue;
        button->Initialize();
        return;
    }
    // Reached when no button matched, which includes a holder that carries no such button at all;
    // the message gives the value that was looked for.
    engine::Log::Error("ModeSelectionPanelController: " + holder->Path() +
                       " has no company entry button with isFirstLoadSettings " + (firstLoad ? "true" : "false"));
}

}  // namespace Menu::UI::Modes

WL_DEFINE_FIELDS(Menu::UI::Modes::ModeSelectionPanelController, engine::Behaviour, companyProgressText,
                 companyProgressPanelText, pilotSchoolProgressText, completedMissionsText, completedMissionsPanelText,
                 airFightRecordText, antiAircraftRecordText, companyStartObject, companyPanel, pilotSchoolPanel,
                 freeModePanel, airFightPanel, antiAircraftPanel, constructorPanel)
