#pragma once
// The launch parameters of a flight (`Menu::Settings::GameSettings`): game mode, company sub-mode with its start
// checkpoint, airplane, the six modifier flags and the constructor's wing set-up. The menu writes them through
// `GameLoadParams::Settings()`, the game scene reads them. Not saved.
//
// Setting the game mode or the story mode re-derives the company sub-mode, the checkpoint and the flags from the
// saved records (see the setters); reading the saved records needs a loaded progress record (std::logic_error
// otherwise).
#include <cstdint>

#include "engine/scene/Reflection.h"
#include "foundation/launch/GameModifiers.h"
#include "foundation/launch/GameParams.h"
#include "foundation/launch/StoryMode.h"
#include "foundation/settings/GameEnums.h"
#include "foundation/settings/ModeInfos.h"
#include "foundation/settings/RecordEvent.h"

namespace Settings::Game::Models {
class CompanyModeInfo;
class HardCompanyModeInfo;
class BaseCompanyModeInfo;
}  // namespace Settings::Game::Models

namespace Menu::Settings {

using AirplaneType = ::Game::Airplane::Params::AirplaneType;

class GameSettings {
public:
    /// Story mode `Empty`, six false flags, a fresh constructor record.
    GameSettings();
    /// Company mode `Base` at checkpoint 1, game mode `Company`, airplane `SPAD_S7`, six false flags.
    static GameSettings New();

    /// Raised with the new type before a different airplane is stored. A copied launch record starts without
    /// handlers.
    ::Settings::RecordEvent<AirplaneType> onAirplaneChange;

    ::Game::Params::GameMode GetGameMode() const { return gameMode; }
    /// Not `Company`: the company mode becomes `Null`. `Company`: while the tutorial is not completed the story
    /// mode (`Tutorial`, saved tutorial checkpoint) is applied, then (c, saved company checkpoint) with c the
    /// current company mode or `Base` for `Null`. Then the mode is stored and the flags refreshed.
    void SetGameMode(::Game::Params::GameMode value);

    const StoryMode& GetStoryMode() const { return storyMode; }
    /// Outside the company: (game mode, `Null`, s.num). In the company: for `Hardmode` or `LevelSelection` with the
    /// tutorial not completed and s.num at most 0, s's number first becomes 1 (through its check); then
    /// (`Company`, s's company mode, s.num).
    void SetStoryMode(StoryMode value);
    /// The company mode is set with `gameMode`; only when it was taken unchanged the flags are refreshed; then
    /// the checkpoint is set (each through its check).
    void SetStoryMode(::Game::Params::GameMode gameMode, ::Game::Params::CompanyMode companyMode, std::int32_t number);

    AirplaneType GetAirplane() const { return airplane; }
    /// A different type raises `onAirplaneChange` first; then stores.
    void SetAirplane(AirplaneType value);
    /// After an optional `Refresh` of the flags: `JetFight` when `JetFighter` is on, else the chosen airplane.
    AirplaneType GetAvailableAirplane(bool refresh);

    const ::Settings::Game::Models::ConstructorModeInfo& GetWingsPairData() const { return wingsPairData; }
    /// Taken only for a developer or in the `Constructor` game mode; else ignored.
    void SetWingsPairData(const ::Settings::Game::Models::ConstructorModeInfo& value);

    GameModifiers& Modifiers() { return modifiers; }
    const GameModifiers& Modifiers() const { return modifiers; }
    void SetModifiers(GameModifiers value) { modifiers = std::move(value); }

    /// The saved company records and developer flag.
    static ::Settings::Game::Models::CompanyModeInfo& CompanyModeInfo();
    static ::Settings::Game::Models::HardCompanyModeInfo& HardCompanyModeInfo();
    /// The saved company record a company mode plays on: the hard company's for `Hardmode`, the company's for the
    /// tutorial, the company and the level selection; none for `Null` (each caller names that error itself).
    static ::Settings::Game::Models::BaseCompanyModeInfo* CompanyRecordOf(::Game::Params::CompanyMode mode);
    static bool IsDeveloper();

    // Designer-set (the holder's launch record).
    ::Game::Params::GameMode gameMode = ::Game::Params::GameMode::Company;
    StoryMode storyMode = StoryMode::Empty();
    GameModifiers modifiers{GameModifiers::MODIFIERS_COUNT};
    AirplaneType airplane = AirplaneType::SPAD_S7;
    ::Settings::Game::Models::ConstructorModeInfo wingsPairData;

    WL_FIELDS(GameSettings)
};

}  // namespace Menu::Settings

/// Designer form of the constructor set-up in a launch record: {"wingSetUpInfo": {"deltaPosition": [x, y],
/// "euler": degrees}, "rudderSetUpInfo": {...}}; missing members keep the fresh record's values.
template <>
struct engine::ValueCodec<Settings::Game::Models::ConstructorModeInfo> {
    static void Read(Settings::Game::Models::ConstructorModeInfo& value, const Json& json, ReadContext& context);
    static void Write(const Settings::Game::Models::ConstructorModeInfo& value, Json& json, WriteContext& context);
};
