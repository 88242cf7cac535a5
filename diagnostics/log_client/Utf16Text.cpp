#include "diagnostics/log_client/Utf16Text.h"

namespace Diagnostics {
namespace {

struct Character {
    std::size_t bytes;
    std::size_t units;
};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The character starting at `at`; malformed input is taken one byte at a time.
Character Next(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    std::size_t units = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        units = 2;
    }
    if (length == 1 || at + length > text.size()) return {1, 1};
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return {1, 1};
    return {length, units};
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto c = Next(utf8, at);
        at += c.bytes;
        units += c.units;
    }
    return units;
}

std::string_view CutUtf16(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto c = Next(utf8, at);
        if (units + c.units > maxUnits) break;
        at += c.bytes;
        units += c.units;
    }
    return utf8.substr(0, at);
}

}  // namespace Diagnostics
