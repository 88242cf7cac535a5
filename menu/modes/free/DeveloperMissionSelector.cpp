/*
 * Turns a typed number into the current free-flight mission. Activate decides whether the selector
 * is visible and remembers which status display to refresh; a click on the button wired in Start
 * then parses the text, writes the index and a back-dated acceptance time to the record, and
 * refreshes that display. Input that fails to parse leaves the record untouched.
 */
#include "menu/modes/free/DeveloperMissionSelector.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "menu/modes/free/MissionStatusController.h"

namespace Menu::UI::Modes::Free {

namespace {

/// A whole number with optional surrounding blanks and sign, as a player would type it.
bool ParseIndex(std::string_view text, std::int32_t& value) {
    // An empty or all-blank text ends here, so the search for the last non-blank character below
    // is sure to find one. " +7 " is cut to "+7", then to "7".
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // std::from_chars accepts a minus sign but not a plus, so a leading plus is dropped first. A
    // lone "+" becomes empty and fails to parse.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: "99999999999" sets an out-of-range error, while "12a" reads 12
    // without an error but stops before the end of the text.
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

void DeveloperMissionSelector::Start() {
    auto* button = setUpButton.Get();
    if (!button) {
        engine::Log::Error("DeveloperMissionSelector " + gameObject().Path() + ": no setUpButton");
        return;
    }
    // The listener holds a reference and resolves it at the click, so it does nothing once the
    // selector is gone.
    button->onClick.AddListener([self = engine::Ref<DeveloperMissionSelector>(this)] {
        if (auto* selector = self.Get()) selector->SetUpAvailableLevel();
    });
}

void DeveloperMissionSelector::Activate(MissionStatusController* missionStatusController) {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    // A missing progress record counts as a player who is not a developer.
    if (!progress || !progress->playerInfo.IsDeveloper()) {
        gameObject().SetActive(false);
        return;
    }
    _missionStatusController = missionStatusController;
    if (auto* input = levelInputField.Get())
        input->SetTextWithoutNotify(std::to_string(progress->gameModeInfos.freeModeInfo.MissionIndex()));
    gameObject().SetActive(true);
}

void DeveloperMissionSelector::SetUpAvailableLevel() {
    auto* input = levelInputField.Get();
    const auto& progress = ::Settings::CurrentRecords::Progress();
    std::int32_t index = 0;
    if (!input || !progress || !ParseIndex(input->text(), index)) return;
    auto& info = progress->gameModeInfos.freeModeInfo;
    info.DeveloperSetUp(index);
    const auto now = std::chrono::floor<std::chrono::milliseconds>(engine::Clock::UtcNow());
    // Puts the due moment, acceptance plus wait, one second into the past. With a wait of 12 hours
    // and a clock of 15:00:00, acceptance becomes 02:59:59 and the mission was due at 14:59:59.
    info.SetAcceptedDayTime(now - std::chrono::seconds(1) -
                            std::chrono::duration_cast<std::chrono::milliseconds>(
                                ::Settings::Game::Models::FreeModeInfo::MissionDeltaTime));
    // Comes after both writes, so the display reads the new index and time.
    if (auto* status = _missionStatusController.Get()) status->UpdateUiData();
}

}  // namespace Menu::UI::Modes::Free

WL_DEFINE_FIELDS(Menu::UI::Modes::Free::DeveloperMissionSelector, engine::Behaviour, levelInputField, setUpButton)
