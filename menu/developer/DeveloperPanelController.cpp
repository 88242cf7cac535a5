/*
 * Turns the choices in drop-downs and toggles into a launch record and edits the loaded progress
 * record in place. On showing, the panel opens the modes, fills its lists once and then displays
 * the launch kept by the GameLoadParams holder. SetUp goes the other way: it reads the choices,
 * builds a new launch record, adjusts the company records when the mode is Company, and hands the
 * launch to the holder. Option text links the lists to the enumerations, and the checkpoint list
 * depends on the company sub-mode, so it is refilled before a level is selected in it.
 */
#include "menu/developer/DeveloperPanelController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameEnums.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/SaveRequests.h"
#include "menu/developer/Extensions.h"

namespace Menu::UI::Panels::Developer {

namespace {

using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;
using ::Game::Params::GameModifierTypes;
using AirplaneType = ::Game::Airplane::Params::AirplaneType;

constexpr int kLastPoint = 21;

::Settings::Game::GameSettings& Progress() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("DeveloperPanelController: no progress record is loaded");
    return *progress;
}

std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> numbers;
    for (int n = from; n <= to; ++n) numbers.push_back(std::to_string(n));
    return numbers;
}

std::string OptionText(const engine::Ref<engine::Dropdown>& dropDown, const char* field) {
    const auto* live = dropDown.Get();
    if (!live) throw std::invalid_argument(std::string("DeveloperPanelController: ") + field + " is missing");
    const int value = live->value();
    // An empty list is caught here too: value 0 against size 0 meets the second test, so the
    // indexing below stays in range.
    if (value < 0 || value >= static_cast<int>(live->options.size()))
        throw std::invalid_argument(std::string("DeveloperPanelController: ") + field + " has no option chosen");
    return live->options[static_cast<std::size_t>(value)].text;
}

template <typename Enum>
Enum FromName(const std::string& name, const char* field) {
    for (const auto& member : WlEnumNames(static_cast<Enum*>(nullptr)))
        if (name == member.name) return static_cast<Enum>(member.value);
    throw std::invalid_argument(std::string("DeveloperPanelController: ") + field + " option '" + name +
                                "' names no member");
}

// A value without a member gives an empty string, which ShowOption treats as no match, so the
// drop-down keeps what it shows.
template <typename Enum>
std::string NameOf(Enum value) {
    for (const auto& member : WlEnumNames(static_cast<Enum*>(nullptr)))
        if (member.value == static_cast<std::int64_t>(value)) return member.name;
    return {};
}

/// Shows the option whose text is `text`; false (and the shown option kept) when none is.
bool ShowOption(const engine::Ref<engine::Dropdown>& dropDown, const std::string& text) {
    auto* live = dropDown.Get();
    if (!live || text.empty()) return false;
    const auto& options = live->options;
    const auto it = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.text == text; });
    if (it == options.end()) return false;
    live->set_value(static_cast<int>(it - options.begin()));
    return true;
}

}  // namespace

// Removing Save moves any options after it down by one, so an option's index can't be cast to
// GameMode; SelectedGameMode goes by the text instead.
std::vector<std::string> DeveloperPanelController::GameModeOptions() {
    auto names = GenerateOptions<GameMode>();
    std::erase(names, NameOf(GameMode::Save));
    return names;
}

void DeveloperPanelController::SetIsDeveloper(bool value) { Progress().playerInfo.SetIsDeveloper(value); }

void DeveloperPanelController::FillDropDown(engine::Dropdown& dropDown, const std::vector<std::string>& options) {
    dropDown.ClearOptions();
    dropDown.AddOptions(options);
    dropDown.RefreshShownValue();
}

void DeveloperPanelController::Start() {
    // The listeners hold this handle and not a bare pointer, so a click after the panel is gone
    // finds null and does nothing. They are added here because OnEnable runs on every showing:
    // added there, an amount of 500 would pay 1000 per click after the second showing.
    const engine::Ref<DeveloperPanelController> self(this);
    for (const auto& entry : addMoneyButtons) {
        auto* button = entry.button.Get();
        if (!button) continue;
        button->onClick.AddListener([self, amount = entry.amount] {
            if (auto* panel = self.Get()) panel->AddMoney(amount);
        });
    }
}

// The order matters. OpenEveryMode throws when no progress record is loaded, which leaves
// _isInitialized false so that a later showing can still build the lists. ShowLaunch comes last
// because it can only select among options that Build has already filled in.
void DeveloperPanelController::OnEnable() {
    OpenEveryMode();
    if (!_isInitialized) Build();
    ShowLaunch();
}

void DeveloperPanelController::OpenEveryMode() {
    auto& progress = Progress();
    SetIsDeveloper(true);
    auto& modes = progress.gameModeInfos;
    modes.hardModeCompanyInfo.SetIsAvailable(true);
    modes.companyModeInfo.SetIsLevelSelectionAvailable(true);
    modes.constructorModeInfo.SetIsAvailable(true);
    modes.airFightModeInfo.SetIsAvailable(true);
    modes.antiAircraftModeInfo.SetIsAvailable(true);
    modes.freeModeInfo.SetIsAvailable(true);
}

void DeveloperPanelController::Build() {
    // Set once and never cleared, this keeps later showings from adding a second listener to
    // ddComponeyMode and a second set of toggles.
    _isInitialized = true;
    if (auto* dd = ddGameMode.Get()) FillDropDown(*dd, GameModeOptions());
    if (auto* dd = ddComponeyMode.Get()) {
        FillDropDown<CompanyMode>(*dd);
        const engine::Ref<DeveloperPanelController> self(this);
        dd->onValueChanged.AddListener([self](int) {
            if (auto* panel = self.Get()) panel->OnCompanyModeDropDownValueChange();
        });
    }
    if (auto* dd = ddComponeyPoint.Get()) FillDropDown(*dd, Numbers(1, kLastPoint));
    if (auto* dd = ddAirplanes.Get()) FillDropDown<AirplaneType>(*dd);
    _tgModifiers = Extensions::GenerateToggles<GameModifierTypes>(svcModifiers);
}

// The sub-mode is selected first because the refill reads it, and the level last because the
// refill replaces its options. For a Tutorial launch at level 0 the list becomes "-1" and "0", and
// "0" is found; in the list from 1 to 21 it would not be.
void DeveloperPanelController::ShowLaunch() {
    const auto* holder = Holder();
    if (!holder) return;
    const auto& launch = holder->settings;
    ShowOption(ddGameMode, NameOf(launch.GetGameMode()));
    ShowOption(ddComponeyMode, NameOf(launch.GetStoryMode().companyMode));
    // The same sub-mode raises no change, and the checkpoints may still be those of the first fill.
    OnCompanyModeDropDownValueChange();
    // A level number without an option (a tutorial number under another sub-mode) keeps the first option.
    ShowOption(ddComponeyPoint, std::to_string(launch.GetStoryMode().LevelNum()));
}

void DeveloperPanelController::OnCompanyModeDropDownValueChange() {
    auto* points = ddComponeyPoint.Get();
    if (!points) return;
    // Get() is tested first because SelectedCompanyMode throws on a missing drop-down; without one
    // the list falls back to 1 to 21.
    const bool tutorial = ddComponeyMode.Get() && SelectedCompanyMode() == CompanyMode::Tutorial;
    FillDropDown(*points, tutorial ? Numbers(-1, 0) : Numbers(1, kLastPoint));
}

GameMode DeveloperPanelController::SelectedGameMode() const {
    return FromName<GameMode>(OptionText(ddGameMode, "ddGameMode"), "ddGameMode");
}

CompanyMode DeveloperPanelController::SelectedCompanyMode() const {
    return FromName<CompanyMode>(OptionText(ddComponeyMode, "ddComponeyMode"), "ddComponeyMode");
}

std::int32_t DeveloperPanelController::SelectedPoint() const {
    return std::stoi(OptionText(ddComponeyPoint, "ddComponeyPoint"));
}

::Menu::Settings::GameLoadParams* DeveloperPanelController::Holder() {
    // The registered instance wins over the cached handle, and the scene is searched only when
    // both are empty. A failed search leaves the handle empty, so the next call searches again.
    if (auto* registered = ::Menu::Settings::GameLoadParams::Instance()) return registered;
    auto* found = _gameLoadParams.Get();
    if (!found) {
        found = engine::Runtime::Current().FindObjectOfType<::Menu::Settings::GameLoadParams>();
        _gameLoadParams = found;
    }
    if (!found) engine::Log::Error("Developer panel " + Path() + ": no launch holder in the scene");
    return found;
}

void DeveloperPanelController::SetUp() {
    auto* holder = Holder();
    if (!holder) return;
    // All choices, the airplane below included, are read before any record changes, so a missing
    // option throws with the progress and the current launch untouched. The company choices must
    // be valid even when the game mode is not Company.
    const GameMode gameMode = SelectedGameMode();
    const CompanyMode companyMode = SelectedCompanyMode();
    const std::int32_t point = SelectedPoint();

    ::Menu::Settings::GameSettings launch;
    launch.SetGameMode(gameMode);
    launch.SetStoryMode(::Menu::Settings::StoryMode(companyMode, point));
    std::vector<bool> flags;
    // The position in this list is the modifier's identity, so an empty handle adds false instead
    // of being skipped. The resize then fixes the length: with no toggles at all, the result is a
    // full list of false flags.
    for (const auto& toggle : _tgModifiers) flags.push_back(toggle.Get() && toggle->isOn());
    flags.resize(::Menu::Settings::GameModifiers::MODIFIERS_COUNT, false);
    launch.SetModifiers(::Menu::Settings::GameModifiers(std::move(flags)));
    launch.SetAirplane(FromName<AirplaneType>(OptionText(ddAirplanes, "ddAirplanes"), "ddAirplanes"));
    // The panel has no control for the wings, so they are carried over from the launch being
    // replaced.
    launch.SetWingsPairData(holder->settings.GetWingsPairData());

    if (gameMode == GameMode::Company) {
        if (!SetUpCompany(companyMode, point)) return;
        // Replacing a record and most checkpoint setters queue no save of their own.
        ::Settings::SaveRequests::Call<::Settings::Game::GameSettings>();
    }
    holder->SetUp(launch);
}

bool DeveloperPanelController::SetUpCompany(CompanyMode companyMode, std::int32_t levelNumber) {
    using ::Settings::Game::Models::CompanyModeInfo;
    using ::Settings::Game::Models::HardCompanyModeInfo;
    auto& modes = Progress().gameModeInfos;
    switch (companyMode) {
        case CompanyMode::Null:
            return false;
        case CompanyMode::Tutorial: {
            modes.companyModeInfo = CompanyModeInfo::New();
            const std::int32_t checkpoint = levelNumber < 2 ? -1 : 0;
            modes.companyModeInfo.SetTutorialCheckpointNumber(checkpoint);
            engine::Log::Info("Company mode dropped to tutorial. Checkpoint: " + std::to_string(checkpoint));
            return true;
        }
        case CompanyMode::Base:
            modes.companyModeInfo = CompanyModeInfo::New();
            modes.companyModeInfo.SetIsTutorialCompleted(true);
            modes.companyModeInfo.SetCheckpointNumber(levelNumber);
            engine::Log::Info("Company mode dropped. Tutorial is completed");
            engine::Log::Info("Current checkpoint: " + std::to_string(modes.companyModeInfo.CheckpointNumber()));
            return true;
        case CompanyMode::Hardmode:
            modes.hardModeCompanyInfo = HardCompanyModeInfo::New();
            // The new record has replaced the one that OpenEveryMode opened, so its availability
            // has to be set again.
            modes.hardModeCompanyInfo.SetIsAvailable(true);
            modes.hardModeCompanyInfo.SetCheckpointNumber(levelNumber);
            engine::Log::Info("Hard mode dropped.");
            engine::Log::Info("Current checkpoint: " + std::to_string(modes.hardModeCompanyInfo.CheckpointNumber()));
            return true;
        case CompanyMode::LevelSelection:
            // Unlike the cases above, this one does not call New(): the existing company record
            // stays, and only the flag and the checkpoint are set.
            modes.companyModeInfo.SetIsLevelSelectionAvailable(true);
            modes.companyModeInfo.SetCheckpointNumber(levelNumber);
            engine::Log::Info("Company mode previous settings NOT dropped.");
            return true;
    }
    // Reached only by a value without a case above; the records stay as they are and the launch
    // still goes ahead.
    return true;
}

void DeveloperPanelController::AddMoney(std::int32_t value) { ::Money::MoneyUpdateSource::IncreaseMoney(value); }

void DeveloperPanelController::SetMoney0() {
    ::Money::MoneyUpdateSource::DecreaseMoney(::Money::MoneyUpdateSource::CurrentAmount());
}

}  // namespace Menu::UI::Panels::Developer

WL_DEFINE_RECORD(Menu::UI::Panels::Developer::AddMoneyButton, button, amount)
WL_DEFINE_FIELDS(Menu::UI::Panels::Developer::DeveloperPanelController, engine::Behaviour, ddGameMode, ddComponeyMode,
                 ddComponeyPoint, ddAirplanes, svcModifiers, addMoneyButtons)
