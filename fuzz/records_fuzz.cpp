// Feeds arbitrary text to the readers of the saved records and of the cloud copy.
//
// Besides "no crash, no hang, no sanitizer report" it checks three properties:
// - the record reader accepts exactly the texts that the document parser accepts (nesting and number range
//   aside, which the reader bounds on purpose, and NUL bytes, at which the document parser stops reading);
// - whatever the record reader accepts writes back to a text that reads back to the same text;
// - a record read from any text answers every query of its users without failing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "foundation/settings/AudioSettings.h"
#include "foundation/settings/CloudSettings.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/DataManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/VersionSettings.h"

namespace {
namespace Models = Settings::Game::Models;
using Settings::Game::GameSettings;
using Settings::JsonReadError;

[[noreturn]] void Broken(const char* what, std::string_view text) {
    std::fprintf(stderr, "records_fuzz: %s\n", what);
    std::fprintf(stderr, "input (%zu bytes): %.*s\n", text.size(), static_cast<int>(std::min<std::size_t>(text.size(), 400)), text.data());
    std::abort();
}

void CheckSyntaxAgreement(std::string_view text) {
    bool mine = true;
    bool bounded = false;
    try {
        Settings::JsonReader reader(text);
        reader.SkipValue();
        reader.Finish();
    } catch (const JsonReadError& e) {
        mine = false;
        const std::string detail = e.detail();
        bounded = detail.rfind("nested too deeply", 0) == 0 || detail.rfind("number out of range", 0) == 0;
    }
    // the document parser ends a text at its first NUL byte; the record reader refuses NUL bytes outright
    const bool hasNul = text.find('\0') != std::string_view::npos;
    const bool theirs = nlohmann::json::accept(text);
    if (mine && !theirs) Broken("the record reader accepts a text that is not JSON", text);
    if (!mine && theirs && !bounded && !hasNul) Broken("the record reader refuses a JSON text", text);
}

template <typename T>
void CheckRoundTrip(std::string_view text) {
    T record;
    try {
        Settings::Json::FromText(text, record);
    } catch (const JsonReadError&) {
        return;
    }
    const std::string written = Settings::Json::ToText(record);
    T again;
    try {
        Settings::Json::FromText(written, again);
    } catch (const JsonReadError& e) {
        Broken(e.what(), written);
    }
    if (Settings::Json::ToText(again) != written) Broken("a written record does not read back to the same text", written);
}

void Query(GameSettings& record) {
    namespace P = ::Game::Airplane::Params;
    using Models::Airplane::Components::PurchasedStatus;
    record.EnsureAirplaneRecords();
    (void)record.statistics.CompareTo(record.statistics);
    (void)record.gameModeInfos.CompareTo(record.gameModeInfos);
    for (const auto tag : {::Game::Params::EnemyTags::Soldier, ::Game::Params::EnemyTags::Null})
        (void)record.statistics.GetKillsCount(tag);
    auto& company = record.gameModeInfos.companyModeInfo;
    (void)company.LevelNumber();
    (void)company.Progress();
    for (int i = -1; i <= 7; ++i) (void)company.AnyRecord(i);
    for (int i = -1; i <= 21; ++i) (void)company.loadingWindowInfo.ShownWindowsCount(i);
    auto& free = record.gameModeInfos.freeModeInfo;
    (void)free.MissionsCompletedCount();
    (void)free.AcceptedDayTime();
    (void)free.LeaderBoardRecord();
    (void)record.gameModeInfos.antiAircraftModeInfo.RecordTime();
    (void)record.gameModeInfos.constructorModeInfo.GetWingData(0);
    auto& boosters = record.boostersInfo;
    (void)boosters.SplitTestType();
    for (const auto type : {::Game::Boosters::Utils::BoosterTypes::Rockets, ::Game::Boosters::Utils::BoosterTypes::TimeFreeze})
        (void)boosters.GetBoosterModel(type)->Count();
    (void)boosters.GetAvailableModels();
    for (const auto& entry : record.achievementsInfo.GetCollection(false)) (void)entry->Type();
    for (const auto& airplane : record.airplaneInfos) {
        for (const auto tag : Models::Airplane::Components::ComponentsInfo::SlotTags())
            for (const auto status : {PurchasedStatus::Disabled, PurchasedStatus::Enabled, PurchasedStatus::AlreadySet})
                (void)airplane.componentsInfo.Item(tag, status);
        for (const auto gun : Models::Airplane::Components::ComponentsInfo::GunsTags)
            (void)airplane.componentsInfo.GetAmmunitionValue(gun, PurchasedStatus::Disabled);
        (void)airplane.addComponentsInfo.Item(P::AdditionalComponents::BombType, PurchasedStatus::Disabled);
    }
    (void)Models::Airplane::AirplaneInfo::MaxAvailable();
    (void)Models::Airplane::AirplaneInfo::CompanyActive();
    (void)Models::Airplane::AirplaneInfo::Get(P::AirplaneType::JetFight).ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::Log::SetConsoleEnabled(false);
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CheckSyntaxAgreement(text);
    CheckRoundTrip<GameSettings>(text);
    CheckRoundTrip<Settings::AudioSettings>(text);
    CheckRoundTrip<Settings::VersionSettings>(text);
    CheckRoundTrip<Settings::CloudSettings>(text);

    // the start-up readings: directly, and merged onto the defaults with the upgrade steps
    engine::PlayerPrefs::SetString("GameSettings", std::string(text));
    auto direct = std::make_shared<GameSettings>(GameSettings::Load(114, "GameSettings", false));
    Settings::CurrentRecords::SetProgress(direct);
    Query(*direct);
    // the merged reading builds and writes a whole new record (milliseconds): a quarter of the small inputs take it
    if (size < 4096 && std::hash<std::string_view>{}(text) % 4 == 0 && nlohmann::json::accept(text)) {
        auto merged = std::make_shared<GameSettings>(GameSettings::Load(112, "GameSettings", true));
        Settings::CurrentRecords::SetProgress(merged);
        Query(*merged);
    }
    engine::PlayerPrefs::SetString("AudioSettings", std::string(text));
    (void)Settings::AudioSettings::Load(114, "AudioSettings", false);
    (void)Settings::AudioSettings::Load(113, "AudioSettings", false);
    try {
        (void)Settings::DataManager::Load<Settings::VersionSettings>("GameSettings");
    } catch (const Settings::JsonExtendedException&) {
    }

    // the cloud copy
    try {
        const auto copy = Settings::CloudSettings::BuildFromRemoteText(text);
        Settings::CurrentRecords::SetProgress(copy->Progress());
        Query(*copy->Progress());
        (void)copy->CompareTo(copy.get());
        (void)copy->DateSaveTime();
    } catch (const Settings::JsonExtendedException&) {
    } catch (const std::invalid_argument&) {
    }
    Settings::CurrentRecords::SetProgress(nullptr);
    engine::PlayerPrefs::DeleteAll();
    return 0;
}
