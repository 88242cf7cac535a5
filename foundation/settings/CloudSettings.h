#pragma once
// The cloud copy: the version, progress and volume records and the time the copy was built, as one unit of the
// online service's saved game, and the progress order that decides whether a copy is ahead of another.
//
// A downloaded copy is outside input: its text is at most `MAX_TEXT_BYTES`, every type tag in it must be one of
// the saved records' tags, and it reads with the same version handling as local data.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/settings/AudioSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/RecordJson.h"
#include "foundation/settings/VersionSettings.h"

namespace Settings {

class CloudSettings {
public:
    static constexpr std::string_view kJsonType = "Settings.CloudSettings";
    /// The largest downloaded text accepted (1 MiB).
    static constexpr std::size_t MAX_TEXT_BYTES = std::size_t{1} << 20;

    /// An empty copy (zeros, empty records), into which a text is read.
    CloudSettings();
    /// A copy of the two records: version 114, built now.
    CloudSettings(std::shared_ptr<Game::GameSettings> gameSettings, std::shared_ptr<AudioSettings> audioSettings);

    /// A copy of `GameSettings::New()` and `AudioSettings::New()`.
    static CloudSettings New();
    /// A copy that refers to the local records in use (`CurrentRecords`) themselves, built now; raises
    /// std::logic_error when they are not installed.
    static CloudSettings BuildFromLocal();
    /// Reads a downloaded document: version 114 reads directly; any other version is merged onto the document
    /// of `New()`, passes the upgrade steps and becomes version 114. The result becomes `LastLoaded`. A document
    /// without "$.VersionSettings.Id", with an unknown type tag, larger than `MAX_TEXT_BYTES` or of the wrong
    /// shape raises (JsonExtendedException for a reading error) and leaves `LastLoaded` unchanged.
    static std::shared_ptr<const CloudSettings> BuildFromRemote(const nlohmann::ordered_json& remoteJObject);
    /// The same from the downloaded UTF-8 text.
    static std::shared_ptr<const CloudSettings> BuildFromRemoteText(std::string_view text);
    /// The last copy read from the cloud, or nullptr before the first. It is a record of its own: changes of
    /// the local records never reach it.
    static const std::shared_ptr<const CloudSettings>& LastLoaded();

    /// -1 when this copy is behind `other`, 0 when level, 1 when ahead or `other` is absent: the statistics
    /// decide first, then the game-mode values. The save time does not count.
    int CompareTo(const CloudSettings* other) const;
    int CompareTo(const std::shared_ptr<const CloudSettings>& other) const { return CompareTo(other.get()); }

    /// The text uploaded to the online service.
    std::string ToText() const { return Json::ToText(*this); }

    const VersionSettings& Version() const { return versionSettings_; }
    const std::shared_ptr<Game::GameSettings>& Progress() const { return gameSettings_; }
    const std::shared_ptr<AudioSettings>& Volume() const { return audioSettings_; }
    /// 100-nanosecond ticks since 0001-01-01 00:00 UTC with bit 62 set (the 64-bit form of a UTC date-time).
    std::int64_t DateSave() const { return dateSave_; }
    /// "DateSave" as a time point.
    std::chrono::system_clock::time_point DateSaveTime() const;
    /// The "DateSave" form of a time point.
    static std::int64_t ToDateSave(std::chrono::system_clock::time_point time);

    /// True for the type tags of the saved records (and their dictionaries).
    static bool IsKnownTypeTag(std::string_view tag);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("VersionSettings", self.versionSettings_);
        v("GameSettings", *self.gameSettings_);
        v("AudioSettings", *self.audioSettings_);
        v("DateSave", self.dateSave_);
    }

private:
    VersionSettings versionSettings_;
    std::shared_ptr<Game::GameSettings> gameSettings_;
    std::shared_ptr<AudioSettings> audioSettings_;
    std::int64_t dateSave_ = 0;
};

namespace Extensions {
/// The integer at "$.VersionSettings.Id". A missing path raises "Unable to cast Version value \"NO KEY AT
/// JSON\" to Int32"; a value that is not a 32-bit integer raises the same text with the value. Errors are
/// logged before they are raised.
std::int32_t GetSettingsVersion(const nlohmann::ordered_json& jObject);
}  // namespace Extensions

}  // namespace Settings
