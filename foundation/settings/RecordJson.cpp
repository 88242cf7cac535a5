/*
 * Turns the text of a dictionary key back into a 32-bit integer.
 */
#include "foundation/settings/RecordJson.h"

#include <charconv>

namespace Settings::Json {

std::int32_t KeyCodec<std::int32_t>::FromText(JsonReader& reader, std::string_view text) {
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check rejects "12a".
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        reader.FailShape("dictionary key \"" + std::string(text.substr(0, 40)) + "\" is not a 32-bit integer");
    return value;
}

}  // namespace Settings::Json
