/*
 * Turns the version facts into one flag, passes it to DataManager::ReadVersioned with a factory
 * for the defaults, and keeps only the result's record.
 */
#include "foundation/settings/AudioSettings.h"

#include "foundation/settings/DataManager.h"
#include "foundation/settings/VersionSettings.h"

namespace Settings {

AudioSettings AudioSettings::Load(int version, const std::string& settingsKey, bool versionSettingsNotFound) {
    const bool direct = version == VersionSettings::LAST_VERSION && !versionSettingsNotFound;
    return DataManager::ReadVersioned<AudioSettings>(settingsKey, direct, [] { return New(); }).record;
}

}  // namespace Settings
