#pragma once
// The snapshot of the stored progress record that accompanies a remote error report: the record's JSON without
// type tags, compact, at most 32768 characters.
//
// The record text comes from a source function (the seam to the saved records): it returns the stored text, or
// nothing when no entry exists. `Get` runs on the log client's worker thread, so the source must be safe to call
// there (see MainThreadRecordSource for the game's preferences store).
#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "diagnostics/log_client/IUserSettingsProvider.h"

namespace Diagnostics {

class UserSettingsProvider final : public IUserSettingsProvider {
public:
    /// In characters (UTF-16 code units); a character is never split.
    static constexpr std::size_t MAX_SETTINGS_SIZE = 32768;
    static constexpr const char* SETTINGS_KEY = "GameSettings";
    static constexpr const char* NO_SETTINGS_FOUND = "No settings recorded in PPrefs";
    static constexpr const char* SETTINGS_INVALID = "Settings are invalid";
    static constexpr const char* INVALID_STATUS = "Invalid status";
    /// The type-tag member of a stored record object.
    static constexpr const char* TYPE_TAG = "$type";

    enum class ReadSettingsState { NoSettingsFound = 0, SettingsInvalid = 1, SettingsFound = 2 };

    /// The stored record text; nothing when there is no entry. May throw when it cannot be read.
    using RecordSource = std::function<std::optional<std::string>()>;

    explicit UserSettingsProvider(RecordSource source);

    /// The snapshot, or "No settings recorded in PPrefs", "Settings are invalid", or "Invalid status" (the
    /// record could not be read at all). Never throws.
    std::string Get() override;

    /// Reads, parses (a JSON object, else `SettingsInvalid`), removes the type tags, writes compact JSON and cuts
    /// it to `MAX_SETTINGS_SIZE`. Exceptions of the source pass through.
    ReadSettingsState TryLoadTrimmedSettings(std::string& settings);

    /// Removes every `TYPE_TAG` member at every depth (objects inside arrays included).
    static void RemoveTypeProperties(nlohmann::ordered_json& json);

private:
    RecordSource source_;
};

}  // namespace Diagnostics
