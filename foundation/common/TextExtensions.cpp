/*
 * Converts between UTF-8 text and bytes, and lower-cases text one code point at a time.
 * ToLowerInvariant and Decode share the same loop: ReadUtf8 judges the bytes at the current
 * offset, and the offset then moves on by the good length or by the bad count. They differ in what
 * happens to ill-formed bytes, which the first copies through and the second replaces.
 */
#include "foundation/common/TextExtensions.h"

#include <unicode/uchar.h>

namespace Common::Extensions {
namespace {

// The first byte's high bits give the sequence length and each later byte carries six bits: U+20AC
// becomes E2 82 AC. The value isn't checked, so callers must pass a valid code point.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

/// The well-formed sequence at `at`: its code point and length, or length 0 with `bad` set to the number of bytes
/// that form the maximal ill-formed subsequence (at least 1).
struct Sequence {
    char32_t codePoint = 0;
    std::size_t length = 0;
    std::size_t bad = 0;
};

// Needs `size` to be at least 1, since the lead byte is read without a check.
Sequence ReadUtf8(const std::uint8_t* bytes, std::size_t size) {
    const std::uint8_t lead = bytes[0];
    if (lead < 0x80) return {lead, 1, 0};
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        // The narrowed second-byte ranges reject overlong forms after E0 and F0, surrogates after
        // ED, and values above U+10FFFF after F4.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {0, 0, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const bool inRange = i < size && bytes[i] >= (i == 1 ? low : 0x80) && bytes[i] <= (i == 1 ? high : 0xBF);
        // The failing byte is not counted, so the caller reads it again as a possible lead: E2 82
        // 41 gives bad = 2, then the letter A.
        if (!inRange) return {0, 0, i};
        codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
    }
    return {codePoint, length, 0};
}

}  // namespace

std::string ToLowerInvariant(std::string_view text) {
    std::string out;
    // Only an estimate, as a mapping can change the byte count: U+023A takes two bytes, its lower
    // case U+2C65 three.
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t at = 0;
    while (at < text.size()) {
        const Sequence sequence = ReadUtf8(bytes + at, text.size() - at);
        if (sequence.length == 0) {
            out.append(text.substr(at, sequence.bad));
            at += sequence.bad;
            continue;
        }
        // simple (one-to-one) mapping: the text keeps its length in code points, whatever the machine's locale
        AppendUtf8(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(sequence.codePoint))));
        at += sequence.length;
    }
    return out;
}

std::vector<std::uint8_t> Encode(std::string_view text) { return {text.begin(), text.end()}; }

std::string Decode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const Sequence sequence = ReadUtf8(bytes.data() + at, bytes.size() - at);
        if (sequence.length == 0) {
            out.append("\xEF\xBF\xBD");
            at += sequence.bad;
            continue;
        }
        out.append(reinterpret_cast<const char*>(bytes.data() + at), sequence.length);
        at += sequence.length;
    }
    return out;
}

}  // namespace Common::Extensions
