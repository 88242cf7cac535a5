/*
 * Keeps the game mode, story mode and modifier flags of a launch consistent with each other, and
 * converts the constructor's wing set-up to and from JSON. SetGameMode and the short SetStoryMode
 * both pass company changes to the three-argument SetStoryMode, which sets the company mode,
 * refreshes the flags if that succeeded, and then sets the checkpoint. The saved records are
 * fetched anew on each use, so those paths need a loaded progress record.
 */
#include "foundation/launch/GameSettings.h"
#include <nlohmann/json.hpp>

#include "foundation/launch/LaunchRecords.h"
#include "engine/scene/FieldCodec.h"

namespace Menu::Settings {

using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;

GameSettings::GameSettings() : wingsPairData(::Settings::Game::Models::ConstructorModeInfo::New()) {}

// Assigns the fields directly, so no refresh runs: AmmoInfinity starts false here, although a
// refresh for Company would turn it on.
GameSettings GameSettings::New() {
    GameSettings settings;
    settings.storyMode = StoryMode(CompanyMode::Base, 1);
    settings.gameMode = GameMode::Company;
    settings.airplane = AirplaneType::SPAD_S7;
    settings.modifiers = GameModifiers(GameModifiers::MODIFIERS_COUNT);
    return settings;
}

void GameSettings::SetGameMode(GameMode value) {
    if (value != GameMode::Company) {
        // Only the company mode is dropped; the checkpoint number stays in the story mode.
        storyMode.companyMode = CompanyMode::Null;
    } else {
        const auto& company = CompanyModeInfo();
        if (!company.IsTutorialCompleted())
            SetStoryMode(GameMode::Company, CompanyMode::Tutorial, company.TutorialCheckpointNumber());
        // During the tutorial this leaves `Tutorial` and its number: the company checkpoint is above it.
        const CompanyMode current =
            storyMode.GetCompanyMode() == CompanyMode::Null ? CompanyMode::Base : storyMode.GetCompanyMode();
        // Company is passed explicitly because gameMode still holds the previous mode here; the
        // short overload would read that field and could choose Null.
        SetStoryMode(GameMode::Company, current, company.CheckpointNumber());
    }
    gameMode = value;
    // Needed even after the calls above, since SetStoryMode refreshes only when SetCompanyMode
    // returns true.
    modifiers.Refresh(gameMode, storyMode.GetCompanyMode());
}

void GameSettings::SetStoryMode(StoryMode value) {
    if (gameMode != GameMode::Company) {
        SetStoryMode(gameMode, CompanyMode::Null, value.num);
        return;
    }
    const CompanyMode asked = value.GetCompanyMode();
    // The saved company is consulted only for these two modes. Asking for Hardmode with number 0
    // before the tutorial is completed goes on with 1, while number 3 stays 3.
    if ((asked == CompanyMode::Hardmode || asked == CompanyMode::LevelSelection) &&
        !CompanyModeInfo().IsTutorialCompleted() && value.num <= 0)
        value.SetLevelNum(1);
    SetStoryMode(GameMode::Company, asked, value.num);
}

void GameSettings::SetStoryMode(GameMode mode, CompanyMode companyMode, std::int32_t number) {
    // Uses the mode argument, not the gameMode field, because SetGameMode calls this before it
    // stores the new mode.
    if (storyMode.SetCompanyMode(companyMode, mode)) modifiers.Refresh(mode, storyMode.GetCompanyMode());
    storyMode.SetLevelNum(number);
}

void GameSettings::SetAirplane(AirplaneType value) {
    // Handlers run before the store, so one that calls GetAirplane still sees the old type, and a
    // type that a handler sets is overwritten by the line below.
    if (value != airplane) onAirplaneChange(value);
    airplane = value;
}

AirplaneType GameSettings::GetAvailableAirplane(bool refresh) {
    if (refresh) modifiers.Refresh(gameMode, storyMode.GetCompanyMode());
    // The flag overrides the choice without changing it, so the chosen airplane returns once the
    // flag is off. Without a refresh, an empty flag list makes Item throw.
    return modifiers.Item(::Game::Params::GameModifierTypes::JetFighter) ? AirplaneType::JetFight : airplane;
}

void GameSettings::SetWingsPairData(const ::Settings::Game::Models::ConstructorModeInfo& value) {
    // The developer check comes first, so a progress record must be loaded even in Constructor
    // mode.
    if (IsDeveloper() || gameMode == GameMode::Constructor) wingsPairData = value;
}

::Settings::Game::Models::CompanyModeInfo& GameSettings::CompanyModeInfo() { return detail::SavedCompany(); }
::Settings::Game::Models::HardCompanyModeInfo& GameSettings::HardCompanyModeInfo() {
    return detail::SavedHardCompany();
}
::Settings::Game::Models::BaseCompanyModeInfo* GameSettings::CompanyRecordOf(::Game::Params::CompanyMode mode) {
    using ::Game::Params::CompanyMode;
    switch (mode) {
        case CompanyMode::Hardmode:
            return &HardCompanyModeInfo();
        case CompanyMode::Tutorial:
        case CompanyMode::Base:
        case CompanyMode::LevelSelection:
            return &CompanyModeInfo();
        case CompanyMode::Null:
            break;
    }
    // Reached for Null and for values outside the enumeration; callers must test for null.
    return nullptr;
}
bool GameSettings::IsDeveloper() { return detail::SavedPlayer().IsDeveloper(); }

}  // namespace Menu::Settings

namespace engine {

using Settings::Game::Models::ConstructorModeInfo;
using Settings::Game::Models::WingSetUpData;

namespace {
void ReadWing(WingSetUpData& wing, const Json& json, ReadContext& context) {
    if (!json.is_object()) context.Fail("expected an object, got " + DescribeJson(json));
    // Starts from the wing's current values, so a member missing from the JSON keeps them: with
    // only "euler" given, the offset is unchanged.
    glm::vec2 offset = wing.DeltaPosition();
    float euler = wing.Euler();
    for (const auto& [key, value] : json.items()) {
        FieldScope scope(context, key);
        if (key == "deltaPosition") Read(offset, value, context);
        else if (key == "euler") Read(euler, value, context);
        else context.Fail("unknown field");
    }
    // Applied once after the loop, so offset and angle go in together whatever the order of the
    // keys.
    wing.SetUp(offset, euler);
}
// Must write the same two keys that ReadWing accepts, since it fails on others.
Json WriteWing(const WingSetUpData& wing, WriteContext& context) {
    Json json = Json::object();
    Write(wing.DeltaPosition(), json["deltaPosition"], context);
    Write(wing.Euler(), json["euler"], context);
    return json;
}
}  // namespace

void ValueCodec<ConstructorModeInfo>::Read(ConstructorModeInfo& value, const Json& json, ReadContext& context) {
    // Resets first, so nothing of the earlier value remains and a null JSON value yields a fresh
    // record.
    value = ConstructorModeInfo::New();
    if (json.is_null()) return;
    if (!json.is_object()) context.Fail("expected an object, got " + DescribeJson(json));
    for (const auto& [key, member] : json.items()) {
        FieldScope scope(context, key);
        if (key == "wingSetUpInfo") ReadWing(value.wingSetUpInfo, member, context);
        else if (key == "rudderSetUpInfo") ReadWing(value.rudderSetUpInfo, member, context);
        else context.Fail("unknown field");
    }
}

void ValueCodec<ConstructorModeInfo>::Write(const ConstructorModeInfo& value, Json& json, WriteContext& context) {
    json = Json::object();
    json["wingSetUpInfo"] = WriteWing(value.wingSetUpInfo, context);
    json["rudderSetUpInfo"] = WriteWing(value.rudderSetUpInfo, context);
}

}  // namespace engine

WL_DEFINE_RECORD(Menu::Settings::GameSettings, gameMode, storyMode, modifiers, airplane, wingsPairData)
