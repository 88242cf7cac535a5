#pragma once
// The saved volume record. The audio mixer applies it and queues its saves.
#include <memory>
#include <string>
#include <string_view>

#include "foundation/settings/IRootSettings.h"

namespace Settings {

class AudioSettings : public IRootSettings {
public:
    static constexpr std::string_view kJsonType = "Settings.AudioSettings";

    /// Effects volume, 0 to 1 ("soundVolume"; required in a stored text).
    float soundVolume = 0.0f;
    /// Music volume, 0 to 1 ("musicVolume"; required in a stored text).
    float musicVolume = 0.0f;

    /// Both volumes at 1.
    static AudioSettings New() {
        AudioSettings settings;
        settings.soundVolume = 1.0f;
        settings.musicVolume = 1.0f;
        return settings;
    }

    /// The versioned reading of the volume record stored under `settingsKey`: nothing stored gives `New()`; the
    /// current version with a stored version record reads directly; any other case merges the stored text onto
    /// the defaults first. An unreadable text (not JSON, or without both volumes in the direct reading) is kept
    /// under `settingsKey` + ".unreadable", logged, and replaced by `New()`.
    static AudioSettings Load(int version, const std::string& settingsKey, bool versionSettingsNotFound);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v.Required("soundVolume", self.soundVolume);
        v.Required("musicVolume", self.musicVolume);
    }

    friend bool operator==(const AudioSettings& a, const AudioSettings& b) {
        return a.soundVolume == b.soundVolume && a.musicVolume == b.musicVolume;
    }
};

}  // namespace Settings
