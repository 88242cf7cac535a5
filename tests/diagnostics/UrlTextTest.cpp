/*
 * Covers percent-encoding, the identifier check built on it, and the UTF-16 counting and cutting
 * of UTF-8 text. UrlIdentifier applies its limit of 128 to the raw value, so the encoded result
 * may be longer. A character outside the basic plane counts as two units.
 */
#include <gtest/gtest.h>

#include <string>

#include "diagnostics/log_client/UrlText.h"
#include "diagnostics/log_client/Utf16Text.h"

namespace {
using namespace Diagnostics;

TEST(UrlTextTest, EverythingButUnreservedCharactersIsEncoded) {
    EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(PercentEncode("a b/c?d#e%f&g+h"), "a%20b%2Fc%3Fd%23e%25f%26g%2Bh");
    // The letter is two bytes in UTF-8, CE and B1, and each byte is encoded on its own.
    EXPECT_EQ(PercentEncode("α"), "%CE%B1");
    // The explicit length keeps the zero byte, at which a plain C string would end.
    EXPECT_EQ(PercentEncode(std::string("\0\xff", 2)), "%00%FF");
}

TEST(UrlTextTest, IdentifiersAreCheckedThenEncoded) {
    EXPECT_EQ(UrlIdentifier("DbId", "db one"), "db%20one");
    EXPECT_EQ(UrlIdentifier("DbId", std::string(128, 'x')), std::string(128, 'x'));
    const struct {
        std::string value;
        const char* fragment;
    } refused[] = {
        {"", "DbId is empty"},
        {std::string(129, 'x'), "longer than 128"},
        {".", "not an identifier"},
        {"..", "not an identifier"},
    };
    for (const auto& c : refused) {
        try {
            UrlIdentifier("DbId", c.value);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << "accepted " << c.value;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    // Length counts characters, not bytes: 64 two-unit characters are 128.
    std::string wide;
    for (int i = 0; i < 64; ++i) wide += "🛩";
    EXPECT_NO_THROW(UrlIdentifier("DeviceId", wide));
    // 64 times 2 units is exactly 128 and passes, although the text has 256 bytes; one more letter
    // makes 129.
    EXPECT_THROW(UrlIdentifier("DeviceId", wide + "a"), std::invalid_argument);
}

TEST(Utf16TextTest, CountsAndCutsWithoutSplittingACharacter) {
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("é✈"), 2u);
    EXPECT_EQ(Utf16Length("🛩"), 2u);
    EXPECT_EQ(Utf16Length("\xff\xfe"), 2u);   // malformed bytes count one each
    EXPECT_EQ(CutUtf16("ab🛩c", 3), "ab");  // the pair would straddle the limit
    EXPECT_EQ(CutUtf16("ab🛩c", 4), "ab🛩");
    EXPECT_EQ(CutUtf16("éé", 1), "é");
    EXPECT_EQ(CutUtf16("abc", 10), "abc");
    EXPECT_EQ(CutUtf16("abc", 0), "");
    EXPECT_EQ(CutUtf16("a\xe2\x9c", 5), "a\xe2\x9c");  // a cut-off sequence is kept byte by byte
}

}  // namespace
