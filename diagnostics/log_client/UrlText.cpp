#include "diagnostics/log_client/UrlText.h"

#include <stdexcept>

#include "diagnostics/log_client/Utf16Text.h"

namespace Diagnostics {

std::string PercentEncode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0xF]);
        }
    }
    return out;
}

std::string UrlIdentifier(std::string_view what, std::string_view value, std::size_t maxLength) {
    if (value.empty()) throw std::invalid_argument("Log service: " + std::string(what) + " is empty");
    if (Utf16Length(value) > maxLength)
        throw std::invalid_argument("Log service: " + std::string(what) + " is longer than " +
                                    std::to_string(maxLength) + " characters");
    // Dot segments are unreserved but would be read as "this folder" and "the parent folder".
    if (value == "." || value == "..")
        throw std::invalid_argument("Log service: " + std::string(what) + " \"" + std::string(value) +
                                    "\" is not an identifier");
    return PercentEncode(value);
}

}  // namespace Diagnostics
