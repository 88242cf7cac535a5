#pragma once
// The owner of the three saved records for the whole run: the version record, the progress record and the volume
// record. It loads them at start-up (with the version handling of DataManager.h), hands them to every reader,
// writes them back through a per-frame save queue and offers the hooks through which the online service and the
// cloud-save panels exchange a cloud copy with the local records.
//
// Save queue: record setters ask for a save (`Settings::SaveRequests`, routed to `CallSaveRequest<T>`); the queue
// holds each record type once, first in first out, and drains late in every frame (the late hook of phase
// `engine::LatePhase::SaveQueue`, after every regular per-frame phase), so any number of changes to a record cost
// one write per frame. The preferences store persists its entries after that, in its own frame-end step; it is never
// told to flush from here.
//
// Records are shared: a reader that keeps a record (or a sub-record, through `CurrentRecords::Share`) keeps it
// alive after a load, a clear or a cloud rewrite replaced it; its later changes no longer reach the store.
//
// Start-up (`Initialize`): an unreadable version record (or any other stored text that stops the reading) is kept
// under its key + ".unreadable", replaced by its default, logged as an error, and the reading runs again, so the
// player is never locked out and nothing unreadable is thrown away. A lost version record is replaced by the
// version that the progress text's own shape gives (`GameSettings::VersionFromShape`), so an old text still
// passes the upgrade steps. Records that were never loaded are never
// written. Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/base/Signal.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/AudioSettings.h"
#include "foundation/settings/CloudLoadArgs.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/VersionSettings.h"

namespace Settings {

class CloudSettings;

class MainSettingsManager : public Core::Singleton<MainSettingsManager>, public Core::InitializableController {
public:
    // ---- static read access (the first three need a registered instance with loaded records) ----

    /// The progress record; std::logic_error without a registered instance or before the first load.
    static Game::GameSettings& GameSettings();
    /// The volume record; std::logic_error without a registered instance or before the first load.
    static ::Settings::AudioSettings& AudioSettings();
    /// The designer asset of default upgrade levels; nullptr without a registered instance or asset.
    static const Data::Settings::AirplaneComponentsSettings* DefaultAirplanesSettings();
    /// False at program start; set by the first successful `SafeInitialize`, never cleared.
    static bool IsInitialized();

    /// The records in use by this instance (nullptr before its first load).
    const std::shared_ptr<Game::GameSettings>& ProgressRecord() const { return gameSettings_; }
    const std::shared_ptr<::Settings::AudioSettings>& VolumeRecord() const { return audioSettings_; }
    const VersionSettings& VersionRecord() const { return versionSettings_; }

    // ---- cloud hooks ----

    /// The online service reads the cloud saved game (it subscribes).
    engine::Signal<const CloudLoadRequestArgs&> onCloudLoadRequest;
    /// A cloud load answered (the cloud-save interface subscribes).
    engine::Signal<const CloudLoadResponseArgs&> onCloudLoadResponse;
    /// Local records were written and a cloud upload is due.
    engine::Signal<> onCloudSaveFlag;
    /// Upload now if due.
    engine::Signal<> onCloudSave;
    /// Raised after `Clear` or `RewriteLocal` installed new records (readers that keep entries of the old progress
    /// record follow the new one).
    engine::Signal<> onRecordsReplaced;

    // ---- designer-set ----

    /// Preferences-store keys of the version, progress and volume records.
    std::string versionKey = "VersionSettings";
    std::string settingsKey = "GameSettings";
    std::string audioSettingsKey = "AudioSettings";
    /// Default upgrade levels per airplane, read when airplane records are created.
    engine::AssetRef<Data::Settings::AirplaneComponentsSettings> defaultAirplanesSettings;

    WL_FIELDS(MainSettingsManager)
    // No code calls Clear: a control bound in scene data does (a button's persistent call).
    WL_METHODS(MainSettingsManager, Core::Singleton<MainSettingsManager>, WL_METHOD(MainSettingsManager, Clear))

public:
    /// Start-up entry: `LoadOrRecover`, then `Money::MoneyUpdateSource::MoneyUpdate`.
    void Initialize() override;
    /// `SafeInitialize`; when a stored text stops it, that text is kept under its key + ".unreadable", replaced
    /// by its default (the version record by one of the version that the progress text's shape gives), an error
    /// is logged and `SafeInitialize` runs again. Errors that do not come from reading a stored text pass on.
    void LoadOrRecover();
    /// Loads the three records: the version record (none stored: a fresh one, noted as not found), then the
    /// progress and volume records with that version; logs "After safe-init. Settings Version: {0}. Current
    /// version: {1}"; after a migration (a stored version other than 114, or no version record while a progress
    /// or volume record was stored) writes the migrated progress and volume records; when the version was not 114
    /// or not found, writes the version record as 114 (`Save<VersionSettings>`); sets `IsInitialized`; raises
    /// `SettingsLoaded`. An unreadable version record throws JsonExtendedException before anything is replaced.
    void SafeInitialize();

    /// Queues record type T (`Game::GameSettings` or `AudioSettings`) for this frame's write unless it is queued.
    template <typename T>
    static void CallSaveRequest() {
        static_assert(std::is_same_v<T, Game::GameSettings> || std::is_same_v<T, ::Settings::AudioSettings>,
                      "only the progress and volume records are queued");
        CallSaveRequestFor(typeid(T));
    }
    /// Drains the queue in order, one write per queued type, then raises `onCloudSaveFlag` once. A write that
    /// throws leaves its type and the ones after it queued.
    void DequeueRequests();
    /// Writes record type T (any of the three) at once, then raises `onCloudSaveFlag`.
    template <typename T>
    static void Save() {
        SaveNow(typeid(T));
    }
    /// `CallSaveRequest<T>`, `DequeueRequests`, then raises `onCloudSave`.
    template <typename T>
    static void SaveToCloud() {
        CallSaveRequest<T>();
        SaveToCloudNow();
    }
    /// Writes all three records (progress, volume, version); raises nothing, leaves the queue alone.
    static void Save();
    /// Deletes every entry of the preferences store, loads fresh defaults (`SafeInitialize`), then reloads the
    /// money working copy.
    void Clear();

    /// Asks the online service for a cloud load started by the player; false (and an error log) without a
    /// registered instance or a subscriber.
    static bool OnCloudLoadRequest();
    /// Hands a cloud load answer to the cloud-save interface; without an instance or a subscriber it logs an
    /// error and runs the answer's handler itself.
    static void OnCloudLoadResponse(const CloudLoadResponseArgs& response);
    /// Replaces the local records with copies of the cloud copy's (the last cloud copy read keeps its state),
    /// writes all three and reloads the money working copy.
    static void RewriteLocal(const CloudSettings& cloud);

    /// Number of record types waiting in the queue.
    std::size_t QueuedCount() const { return queue_.size(); }
    bool IsQueued(std::type_index type) const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void CallSaveRequestFor(std::type_index type);
    static void SaveNow(std::type_index type);
    static void SaveToCloudNow();
    /// The writer of a record type (the save map): the record is serialized whole and stored under its key.
    void Write(std::type_index type);
    void WriteAll();
    void Install(std::shared_ptr<Game::GameSettings> progress, std::shared_ptr<::Settings::AudioSettings> volume,
                 VersionSettings version);
    void InstallHooks();

    std::deque<std::type_index> queue_;
    VersionSettings versionSettings_ = VersionSettings::New();
    std::shared_ptr<Game::GameSettings> gameSettings_;
    std::shared_ptr<::Settings::AudioSettings> audioSettings_;
    /// The key being read while a reading may throw; empty otherwise.
    std::string readingKey_;
};

}  // namespace Settings
