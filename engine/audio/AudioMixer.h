#pragma once
// A mixer: named float parameters in decibels that designer data exposes, and the names of its groups. A data
// asset (`assets/data/<Name>.json`, referenced as {"asset": "<Name>"}), so every reference to it shares one mixer
// and the values set stay for the whole run:
//   {"exposedParameters": [{"name": "SoundsVolume", "value": 0}, {"name": "Pause", "value": 0}],
//    "groups": ["Master", "Master/Sounds", "Master/Music"]}
// Headless nothing is heard; the values are what an audio back end would apply.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Reflection.h"

namespace engine {

struct AudioMixerParameter {
    std::string name;
    /// Decibels when nothing was set.
    float value = 0.0f;
    WL_FIELDS(AudioMixerParameter)
};

class AudioMixer {
public:
    std::vector<AudioMixerParameter> exposedParameters;
    std::vector<std::string> groups;

    /// Sets an exposed parameter; false and a warning for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float decibels);
    /// The current value (the data's default until set); false for a name the mixer does not expose.
    bool GetFloat(std::string_view name, float& decibels) const;
    /// Back to the data's default.
    bool ClearFloat(std::string_view name);
    /// The groups whose path contains `subPath` ("Sounds" finds "Master/Sounds"); every group for "".
    std::vector<std::string> FindMatchingGroups(std::string_view subPath) const;

    WL_FIELDS(AudioMixer)

private:
    const AudioMixerParameter* Exposed(std::string_view name) const;
    std::map<std::string, float, std::less<>> values_;
};

}  // namespace engine
