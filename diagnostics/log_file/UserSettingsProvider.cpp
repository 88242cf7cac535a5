/*
 * Turns the stored record into a bounded text for an error report. Get calls
 * TryLoadTrimmedSettings, which fetches, parses, strips, dumps and cuts the record, and then maps
 * the returned state to a text. Unusable content becomes a state, whereas an exception from the
 * source travels up to Get and ends as INVALID_STATUS.
 */
#include "diagnostics/log_file/UserSettingsProvider.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "diagnostics/log_client/LogWireEntities.h"
#include "diagnostics/log_client/Utf16Text.h"

namespace Diagnostics {

UserSettingsProvider::UserSettingsProvider(RecordSource source) : source_(std::move(source)) {}

std::string UserSettingsProvider::Get() {
    try {
        std::string settings;
        switch (TryLoadTrimmedSettings(settings)) {
            case ReadSettingsState::SettingsFound:
                return settings;
            case ReadSettingsState::NoSettingsFound:
                return NO_SETTINGS_FOUND;
            case ReadSettingsState::SettingsInvalid:
                return SETTINGS_INVALID;
        }
    } catch (...) {
    }
    return INVALID_STATUS;
}

UserSettingsProvider::ReadSettingsState UserSettingsProvider::TryLoadTrimmedSettings(std::string& settings) {
    if (!source_) throw std::logic_error("UserSettingsProvider: no record source");
    const auto text = source_();
    if (!text) return ReadSettingsState::NoSettingsFound;
    // With exceptions turned off, malformed text gives a discarded value. Valid JSON that is not
    // an object, such as [1], is refused too.
    auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return ReadSettingsState::SettingsInvalid;
    try {
        RemoveTypeProperties(json);
        const std::string compact = DumpCompact(json);
        // The cut can fall in the middle of a token, so a shortened snapshot need not parse as
        // JSON.
        settings.assign(CutUtf16(compact, MAX_SETTINGS_SIZE));
    } catch (const std::exception&) {
        return ReadSettingsState::SettingsInvalid;
    }
    return ReadSettingsState::SettingsFound;
}

void UserSettingsProvider::RemoveTypeProperties(nlohmann::ordered_json& json) {
    // Iterative, so a deeply nested record cannot exhaust the stack.
    std::vector<nlohmann::ordered_json*> pending{&json};
    while (!pending.empty()) {
        auto* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            // Erase before collecting child pointers, since erasing from an ordered object shifts
            // its later members. For example, {"$type":"A","x":{"$type":"B"}} ends as {"x":{}}.
            node->erase(TYPE_TAG);
            for (auto& [key, value] : node->items()) pending.push_back(&value);
        } else if (node->is_array()) {
            for (auto& value : *node) pending.push_back(&value);
        }
    }
}

}  // namespace Diagnostics
