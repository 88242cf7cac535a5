/*
 * Keeps the version, progress and volume records in memory and moves them between the preferences
 * store, the rest of the program and the cloud signals. Start-up passes through LoadOrRecover and
 * SafeInitialize, which read all three records before Install publishes them, and write back only
 * when the stored version was missing or old. Later changes arrive as save requests, wait in the
 * queue and reach the store through Write when the late hook drains it. RewriteLocal and Clear
 * replace the records through the same Install step and then tell subscribers. Static calls find
 * the registered instance at the time of the call, and each one decides what a missing instance
 * means: an exception, a log entry or nothing.
 */
#include "foundation/settings/MainSettingsManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "foundation/core/EventManager.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/CloudSettings.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/DataManager.h"
#include "foundation/settings/RecordHooks.h"
#include "foundation/settings/SaveRequests.h"
#include "engine/scene/FieldCodec.h"

namespace Settings {
namespace {

bool isInitialized = false;
engine::StaticReset reset{[] { isInitialized = false; }};

constexpr int kCurrentVersion = VersionSettings::LAST_VERSION;
/// A start-up retries at most once per stored record.
constexpr int kMaxRecoveries = 3;

// Replaces the first occurrence of each placeholder, numbered by the position of its value: "v {0}
// of {1}" with {"97", "114"} gives "v 97 of 114". A placeholder used twice keeps its second
// occurrence, and a value without a placeholder is ignored.
std::string Format(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const auto& value : values) {
        const std::string token = "{" + std::to_string(index++) + "}";
        if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    }
    return text;
}

/// New airplane records start at the levels of the registered manager's designer asset.
class DefaultLevelsFromAsset final : public IDefaultAirplaneLevels {
public:
    // Without an asset the level is 0, so airplane records can still be created.
    int PartLevel(::Game::Airplane::Params::AirplaneType airplane,
                  ::Game::Airplane::Params::AirplaneTagName tag) const override {
        const auto* asset = Asset();
        return asset ? Data::Settings::Extensions::GetUpgradeValue(asset->GetAirplaneData(airplane), tag) : 0;
    }
    int AdditionalLevel(::Game::Airplane::Params::AirplaneType airplane,
                        ::Game::Airplane::Params::AdditionalComponents component) const override {
        const auto* asset = Asset();
        return asset ? Data::Settings::Extensions::GetUpgradeValue(asset->GetAirplaneData(airplane), component) : 0;
    }

private:
    // The asset is looked up on every call, so the levels follow the manager registered at that
    // moment, and every lookup without an asset logs an error.
    static const Data::Settings::AirplaneComponentsSettings* Asset() {
        const auto* asset = MainSettingsManager::DefaultAirplanesSettings();
        if (!asset) engine::Log::Error("MainSettingsManager: defaultAirplanesSettings is not set; default levels are 0");
        return asset;
    }
};

}  // namespace

// ------------------------------------------------------------------------------------------ read access

Game::GameSettings& MainSettingsManager::GameSettings() {
    // The reference belongs to the record in use now. Install may drop that record on a load, a
    // clear or a cloud rewrite, so fetch it again instead of keeping it.
    auto* manager = Instance();
    if (!manager || !manager->gameSettings_)
        throw std::logic_error("MainSettingsManager: no registered instance with a loaded progress record");
    return *manager->gameSettings_;
}

::Settings::AudioSettings& MainSettingsManager::AudioSettings() {
    auto* manager = Instance();
    if (!manager || !manager->audioSettings_)
        throw std::logic_error("MainSettingsManager: no registered instance with a loaded volume record");
    return *manager->audioSettings_;
}

const Data::Settings::AirplaneComponentsSettings* MainSettingsManager::DefaultAirplanesSettings() {
    auto* manager = Instance();
    return manager ? manager->defaultAirplanesSettings.Get() : nullptr;
}

bool MainSettingsManager::IsInitialized() { return isInitialized; }

// A linear scan is enough: CallSaveRequest admits two record types and duplicates are refused, so
// the queue holds at most two entries.
bool MainSettingsManager::IsQueued(std::type_index type) const {
    for (const auto& queued : queue_)
        if (queued == type) return true;
    return false;
}

// ------------------------------------------------------------------------------------------ lifecycle

void MainSettingsManager::Awake() {
    Singleton<MainSettingsManager>::Awake();
    // An instance that is not the registered one installs nothing, so it cannot take over the save
    // routes or drain a queue of its own.
    if (IsRegisteredInstance()) InstallHooks();
}

void MainSettingsManager::InstallHooks() {
    SaveRequests::Set<Game::GameSettings>([] { CallSaveRequest<Game::GameSettings>(); });
    SaveRequests::Set<::Settings::AudioSettings>([] { CallSaveRequest<::Settings::AudioSettings>(); });
    RecordHooks::SetDefaultAirplaneLevels(std::make_shared<DefaultLevelsFromAsset>());
    // The hook holds a Ref and tests it before use instead of relying on a raw pointer. The last
    // argument, this, is the owner under which OnDestroy removes the hook.
    engine::Ref<MainSettingsManager> self(this);
    engine::Runtime::Current().AddLateHook(
        engine::LatePhase::SaveQueue,
        [self] {
            if (auto* manager = self.Get()) manager->DequeueRequests();
        },
        this);
}

void MainSettingsManager::OnDisable() {
    MarkDestroyed();
    // Writes directly instead of draining the queue. Queued types are covered because all three
    // records are written, and no cloud signal is raised here.
    if (IsRegisteredInstance()) WriteAll();
}

void MainSettingsManager::OnDestroy() {
    // HasCurrent is tested first so that Current is not asked for when no runtime exists.
    if (IsRegisteredInstance() && engine::Runtime::HasCurrent()) engine::Runtime::Current().RemoveHooks(this);
}

// ------------------------------------------------------------------------------------------ loading

void MainSettingsManager::Initialize() {
    LoadOrRecover();
    // Must follow the load, because the money working copy is refreshed from the records just
    // installed.
    Money::MoneyUpdateSource::MoneyUpdate();
}

void MainSettingsManager::LoadOrRecover() {
    // With a limit of 3, failures at counts 0, 1 and 2 are recovered, one for each stored record;
    // a fourth failure is rethrown, so the loop always ends.
    for (int recoveries = 0;; ++recoveries) {
        std::string reason;
        try {
            SafeInitialize();
            break;
        } catch (const JsonExtendedException& error) {
            // An empty key means the error did not come from reading a stored text, so there is no
            // text to set aside and a retry would not help.
            if (readingKey_.empty() || recoveries >= kMaxRecoveries) throw;
            reason = error.what();
        } catch (const JsonReadError& error) {
            if (readingKey_.empty() || recoveries >= kMaxRecoveries) throw;
            reason = JsonExtendedException::FormatMessage(JsonOperation::Deserialize, error.what());
        }
        // The stored text stopped the reading: keep it aside, start that record from its default, read again.
        const std::string key = std::exchange(readingKey_, {});
        // The text is set aside before its key is overwritten or deleted below; the other order
        // would lose it.
        DataManager::KeepUnreadable(key, DataManager::GetJsonStringSettings(key).value_or(""), reason);
        if (key == versionKey) {
            // The version is taken from the progress text itself: a fresh (current) version record would skip
            // the upgrade steps that an old text still needs, and strand its legacy booster counts.
            const auto progress = DataManager::GetJsonStringSettings(settingsKey);
            // With no progress text there is nothing to upgrade, so the current version is used.
            const VersionSettings recovered{progress ? Game::GameSettings::VersionFromShape(*progress)
                                                     : VersionSettings::LAST_VERSION};
            DataManager::Save(recovered, versionKey);
            engine::Log::Info("Settings start-up: the progress text's shape gives version " +
                              std::to_string(recovered.Id) + ".");
        } else {
            // With the key gone, the next pass finds no text for this record. The version record
            // stays, so the other record still gets its upgrade steps.
            engine::PlayerPrefs::DeleteKey(key);
        }
        engine::Log::Error("Settings start-up: \"" + key + "\" could not be read; loading again with its default.");
    }
}

// Apart from readingKey_, no member changes until all three reads have succeeded, so a failed read
// leaves the records in use untouched.
void MainSettingsManager::SafeInitialize() {
    readingKey_ = versionKey;
    const auto storedVersion = DataManager::Load<VersionSettings>(versionKey);
    const bool versionSettingsNotFound = !storedVersion.has_value();
    VersionSettings version = storedVersion.value_or(VersionSettings::New());
    const int id = version.Id;

    // An empty text counts as not stored.
    auto isStored = [](const std::string& key) {
        const auto text = DataManager::GetJsonStringSettings(key);
        return text && !text->empty();
    };
    // Both answers are taken before the writes below, which would make them true even on a first
    // start.
    const bool progressStored = isStored(settingsKey);
    const bool volumeStored = isStored(audioSettingsKey);

    // Set before each load so that LoadOrRecover knows which text failed.
    readingKey_ = settingsKey;
    auto progress = std::make_shared<Game::GameSettings>(
        Game::GameSettings::Load(id, settingsKey, versionSettingsNotFound));
    readingKey_ = audioSettingsKey;
    auto volume = std::make_shared<::Settings::AudioSettings>(
        ::Settings::AudioSettings::Load(id, audioSettingsKey, versionSettingsNotFound));
    // Cleared before installing and writing, so that an error from those steps is not blamed on a
    // stored text.
    readingKey_.clear();

    // Comes before the writes below, because Write serializes the installed members, not these
    // locals.
    Install(std::move(progress), std::move(volume), version);

    engine::Log::Info(Format("After safe-init. Settings Version: {0}. Current version: {1}",
                             {std::to_string(id), std::to_string(kCurrentVersion)}));

    if (id != kCurrentVersion || versionSettingsNotFound) {
        // Migrated texts go to the store before the version says they are current: a stop before the next save
        // must not leave old-format text marked as current (the next start would skip the upgrade steps).
        const bool migrated = versionSettingsNotFound ? (progressStored || volumeStored) : true;
        // A stored version of 113 writes all three records. A first start with an empty store
        // writes only the version record, as 114; the default records wait for a later save.
        if (migrated) {
            Write(typeid(Game::GameSettings));
            Write(typeid(::Settings::AudioSettings));
        }
        versionSettings_.Id = kCurrentVersion;
        Write(typeid(VersionSettings));
        onCloudSaveFlag();
    }

    // Set before the event, so that SettingsLoaded listeners already see IsInitialized as true and
    // can read the records.
    isInitialized = true;
    Core::EventManager::RaiseEvent(Core::EventType::SettingsLoaded, {});
}

void MainSettingsManager::Install(std::shared_ptr<Game::GameSettings> progress,
                                  std::shared_ptr<::Settings::AudioSettings> volume, VersionSettings version) {
    gameSettings_ = std::move(progress);
    audioSettings_ = std::move(volume);
    versionSettings_ = version;
    // CurrentRecords receives the same shared objects as the members, so changes made through it
    // are what Write stores. The members are passed because the parameters have been moved from.
    CurrentRecords::SetProgress(gameSettings_);
    CurrentRecords::SetVolume(audioSettings_);
}

void MainSettingsManager::Clear() {
    engine::PlayerPrefs::DeleteAll();
    // Called directly, without the recovery loop, so an error here passes to the caller.
    SafeInitialize();
    Money::MoneyUpdateSource::MoneyUpdate();
    onRecordsReplaced();
}

// ------------------------------------------------------------------------------------------ saving

void MainSettingsManager::CallSaveRequestFor(std::type_index type) {
    auto* manager = Instance();
    if (!manager) {
        // Unlike SaveNow, a request without an instance is dropped with a warning instead of an
        // exception.
        engine::Log::Warning(std::string("MainSettingsManager: no registered instance; the save of ") + type.name() +
                             " is not queued");
        return;
    }
    // Requests for progress, volume and progress again leave two entries, progress first. The
    // record is serialized when the queue drains, so the single write includes the latest change.
    if (!manager->IsQueued(type)) manager->queue_.push_back(type);
}

void MainSettingsManager::DequeueRequests() {
    // This runs every frame; returning early keeps onCloudSaveFlag from being raised when nothing
    // was written.
    if (queue_.empty()) return;
    while (!queue_.empty()) {
        Write(queue_.front());
        queue_.pop_front();
    }
    onCloudSaveFlag();
}

void MainSettingsManager::SaveNow(std::type_index type) {
    auto* manager = Instance();
    if (!manager) throw std::logic_error("MainSettingsManager: no registered instance to save with");
    // The queue is not touched, so a type already waiting there is written again at the next
    // drain.
    manager->Write(type);
    manager->onCloudSaveFlag();
}

void MainSettingsManager::SaveToCloudNow() {
    auto* manager = Instance();
    if (!manager) throw std::logic_error("MainSettingsManager: no registered instance to save with");
    // Draining first puts pending changes in the store before subscribers are asked to upload.
    // onCloudSave is raised even if the queue was empty.
    manager->DequeueRequests();
    manager->onCloudSave();
}

void MainSettingsManager::Save() {
    if (auto* manager = Instance()) manager->WriteAll();
}

void MainSettingsManager::WriteAll() {
    Write(typeid(Game::GameSettings));
    Write(typeid(::Settings::AudioSettings));
    // The version goes last, so that it is not stored ahead of the records it describes.
    Write(typeid(VersionSettings));
}

void MainSettingsManager::Write(std::type_index type) {
    // Records that were never loaded are never written: defaults must not replace what the store holds.
    if (!gameSettings_ || !audioSettings_) return;
    // The version record also waits for both other records to be loaded. After that, a type
    // without a branch here throws, so a new record type needs its own branch.
    if (type == typeid(Game::GameSettings)) DataManager::Save(*gameSettings_, settingsKey);
    else if (type == typeid(::Settings::AudioSettings)) DataManager::Save(*audioSettings_, audioSettingsKey);
    else if (type == typeid(VersionSettings)) DataManager::Save(versionSettings_, versionKey);
    else throw std::invalid_argument(std::string("MainSettingsManager: no writer for ") + type.name());
}

// ------------------------------------------------------------------------------------------ cloud hooks

bool MainSettingsManager::OnCloudLoadRequest() {
    auto* manager = Instance();
    if (!manager) {
        engine::Log::Error("MaiSettingsController Instance is NULL! Can't call LOADING-request CloudSettings");
        return false;
    }
    // Checked so that the caller gets false instead of waiting for an answer that nobody would
    // send.
    if (manager->onCloudLoadRequest.Empty()) {
        engine::Log::Error("There is no GPGS-subscriptions on LOADING-request CloudSettings");
        return false;
    }
    manager->onCloudLoadRequest(CloudLoadRequestArgs{false, {}});
    return true;
}

void MainSettingsManager::OnCloudLoadResponse(const CloudLoadResponseArgs& response) {
    auto* manager = Instance();
    if (!manager) {
        engine::Log::Error("MaiSettingsController Instance is NULL! Can't call UI subscriber on LOADED CloudSettings");
    } else if (manager->onCloudLoadResponse.Empty()) {
        engine::Log::Error("There is no UI subscriber on LOADED CloudSettings");
    } else {
        manager->onCloudLoadResponse(response);
        // Once the answer is delivered, its handler is left to the subscriber; only the two error
        // branches reach the call below, so it is not run twice from here.
        return;
    }
    if (response.Handler) response.Handler();
}

void MainSettingsManager::RewriteLocal(const CloudSettings& cloud) {
    auto* manager = Instance();
    if (!manager) {
        engine::Log::Error("MaiSettingsController Instance is NULL! Can't call Save REMOTE -> LOCAL");
        return;
    }
    // Both records are required before anything changes, so a partial cloud copy cannot replace
    // just one of them.
    if (!cloud.Progress() || !cloud.Volume()) {
        engine::Log::Error("RewriteLocal: the cloud copy holds no records; the local records are kept");
        return;
    }
    // Logged before Install, which overwrites the local version; afterwards both numbers would be
    // the remote one.
    engine::Log::Info(Format(
        "CloudSettings are more advanced. Rewriting... Local Settings Version: {0}. Remote Settings version: {1}. "
        "Current version: {2}",
        {std::to_string(manager->versionSettings_.Id), std::to_string(cloud.Version().Id),
         std::to_string(kCurrentVersion)}));
    // Copies: later local changes must not reach the last cloud copy read.
    manager->Install(std::make_shared<Game::GameSettings>(*cloud.Progress()),
                     std::make_shared<::Settings::AudioSettings>(*cloud.Volume()), cloud.Version());
    engine::Log::Info(Format("After rewrite-local. Settings Version: {0}. Current version: {1}",
                             {std::to_string(manager->versionSettings_.Id), std::to_string(kCurrentVersion)}));
    // Writes without raising onCloudSaveFlag, so data that just came from the cloud is not marked
    // as due for upload.
    manager->WriteAll();
    Money::MoneyUpdateSource::MoneyUpdate();
    // Raised last, when the new records are installed, written and reflected in the money working
    // copy.
    manager->onRecordsReplaced();
}

}  // namespace Settings

// Lists the designer-set members; the records, the queue and readingKey_ are run-time state and
// stay out.
WL_DEFINE_FIELDS(Settings::MainSettingsManager, Core::Singleton<MainSettingsManager>, sortId, versionKey, settingsKey, audioSettingsKey, defaultAirplanesSettings)
