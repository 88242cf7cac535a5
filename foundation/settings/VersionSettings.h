#pragma once
// The saved format version of the stored records.
#include <cstdint>
#include <string_view>

namespace Settings {

class VersionSettings {
public:
    static constexpr std::string_view kJsonType = "Settings.VersionSettings";
    /// The member path of the version inside a cloud copy: "$.VersionSettings.Id".
    static constexpr std::string_view JSON_CLASS_NAME = "VersionSettings";
    static constexpr std::string_view JSON_VALUE_NAME = "Id";
    /// The current format version.
    static constexpr std::int32_t LAST_VERSION = 114;

    /// The format version of the stored records ("Id").
    std::int32_t Id = 0;

    /// A record of the current version.
    static VersionSettings New() { return VersionSettings{LAST_VERSION}; }

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("Id", self.Id);
    }

    friend bool operator==(const VersionSettings&, const VersionSettings&) = default;
};

}  // namespace Settings
