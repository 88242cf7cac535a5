/*
 * Checks lower-casing and UTF-8 conversion with tables of inputs and expected texts; no engine is
 * needed. Lower-casing works on code points and takes values other than text by writing them out
 * first. Encoding and decoding are tested as a round trip, then decoding alone on broken bytes.
 */
#include "foundation/common/TextExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Common::Extensions;

enum class GameMode { FreeFlight = 0, AirFight = 1 };
// The pointer carries no object; its type alone lets the text code find the markers of this enum.
// The table is built on the first call and then shared.
inline const Common::EnumMarkers<GameMode>& EnumMarkersOf(GameMode*) {
    static const Common::EnumMarkers<GameMode> markers{{GameMode::FreeFlight, "FreeFlight", {}},
                                                       {GameMode::AirFight, "AirFight", {}}};
    return markers;
}

TEST(LowerText, LowersLettersOfEveryCommonScript) {
    // The literal with byte FF is split in two because a hex escape would otherwise take the
    // following B as one more digit.
    const struct {
        const char* text;
        const char* lower;
    } cases[] = {
        {"HeLLo World 42!", "hello world 42!"},
        {"ПРИВЕТ Мир ЁЖ", "привет мир ёж"},
        {"ÀÉÎÕÜ Ÿ Ł Œ", "àéîõü ÿ ł œ"},
        {"ΑΒΓ Ω", "αβγ ω"},
        {"ＡＢＣ", "ａｂｃ"},
        {"ȘTIRI ǍǏ Ǆ ẞ", "știri ǎǐ ǆ ß"},        // Latin beyond the basic blocks, titlecase digraphs
        {"\u212A\u2126 Ⅻ Ⓐ", "kω ⅻ ⓐ"},              // Kelvin and Ohm signs, Roman numerals, circled letters
        {"ႠᎠ 𐐀", "ⴀꭰ 𐐨"},                                // Georgian, Cherokee, Deseret (outside the BMP)
        {"İ", "i"},                                          // the simple mapping keeps one code point
        {"already lower", "already lower"},
        {"", ""},
        {"A\xFF" "B", "a\xFF" "b"},  // bytes that are not UTF-8 are kept
    };
    for (const auto& c : cases) EXPECT_EQ(ToLowerString(c.text), c.lower) << c.text;
}

TEST(LowerText, WritesValuesAsText) {
    EXPECT_EQ(ToLowerString(std::string("MiXeD")), "mixed");
    EXPECT_EQ(ToLowerString(true), "true");
    EXPECT_EQ(ToLowerString(false), "false");
    EXPECT_EQ(ToLowerString('Q'), "q");
    EXPECT_EQ(ToLowerString(-42), "-42");
    EXPECT_EQ(ToLowerString(1.5f), "1.5");
    EXPECT_EQ(ToLowerString(std::numeric_limits<double>::infinity()), "infinity");
    EXPECT_EQ(ToLowerString(GameMode::AirFight), "airfight");
    // A value without a marker has no name, so its number is written.
    EXPECT_EQ(ToLowerString(static_cast<GameMode>(9)), "9");
}

TEST(Utf8, EncodesAndDecodesTexts) {
    const std::string text = "Привет, cloud € 😀";
    const std::vector<std::uint8_t> bytes = Encode(text);
    // The string already holds UTF-8, so encoding copies it byte for byte. The first letter takes
    // two bytes, D0 9F.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(bytes[0], 0xD0);
    EXPECT_EQ(Decode(bytes), text);
    EXPECT_EQ(Decode({}), "");
}

TEST(Utf8, ReplacesEachIllFormedPartWithOneReplacementCharacter) {
    // U+FFFD written out in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    // A cut-off but valid beginning counts as one part, so E2 82 gives one mark. In E0 80 80 the
    // first 80 may not follow E0, so E0 stands alone and each 80 is replaced by itself, which
    // makes three.
    const struct {
        std::vector<std::uint8_t> bytes;
        std::string text;
    } cases[] = {
        {{0x41, 0xFF, 0x42}, "A" + r + "B"},
        {{0xE2, 0x82}, r},                        // truncated at the end
        {{0xE2, 0x82, 0x41}, r + "A"},            // truncated before a letter
        {{0xC0, 0xAF}, r + r},                    // overlong
        {{0xE0, 0x80, 0x80}, r + r + r},          // overlong three-byte form
        {{0xED, 0xA0, 0x80}, r + r + r},          // a surrogate
        {{0xF4, 0x90, 0x80, 0x80}, r + r + r + r},  // above U+10FFFF
        {{0xF0, 0x9F, 0x98}, r},
        {{0x80}, r},
    };
    for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes), c.text) << c.bytes.size();
}

}  // namespace
