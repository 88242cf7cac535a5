/*
 * Runs the JSON reader and writer over tables of texts and compares the verdicts with
 * nlohmann::json, which serves as an independent second opinion on what is valid JSON. A
 * JsonWriter appends to a string owned by the test, and a JsonReader takes values from such a text
 * one call at a time. Failures arrive as JsonReadError, whose kind separates malformed text
 * (Syntax) from a well-formed value that the caller did not ask for (Shape). Many checks depend on
 * that distinction as well as on the failure itself.
 */
#include "foundation/settings/JsonText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace {
using Settings::JsonReadError;
using Settings::JsonReader;
using Settings::JsonWriter;

/// True when the reader accepts the whole text as one JSON value.
bool ReaderAccepts(std::string_view text, JsonReadError::Kind* kind = nullptr) {
    try {
        JsonReader reader(text);
        reader.SkipValue();
        // SkipValue consumes a single value, so this call is what turns text left behind it into
        // an error, as in "[1] [2]".
        reader.Finish();
        return true;
    } catch (const JsonReadError& e) {
        // The kind is written only on failure. Callers therefore preset it to a value they do not
        // expect.
        if (kind) *kind = e.kind();
        return false;
    }
}

bool NlohmannAccepts(std::string_view text) { return nlohmann::json::accept(text); }

TEST(JsonText, WriterEscapesTextsAndKeepsUtf8) {
    // The length 8 keeps the embedded NUL, which would otherwise end the literal after "nul".
    // Invalid UTF-8 becomes one U+FFFD per byte, so the two bytes of the cut sequence give two
    // replacements.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"quote \" and \\ backslash", R"("quote \" and \\ backslash")"},
        {"line\nfeed\ttab\rreturn\bback\fform", R"("line\nfeed\ttab\rreturn\bback\fform")"},
        {std::string("nul\0one\x1f", 8), R"("nul\u0000one\u001f")"},
        {"Отсутствуют ✈", "\"Отсутствуют ✈\""},
        {"broken \xff\xfe byte", "\"broken \xEF\xBF\xBD\xEF\xBF\xBD byte\""},
        {"cut \xE2\x9C", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        std::string text;
        JsonWriter(text).String(c.in);
        EXPECT_EQ(text, c.out) << c.in;
        EXPECT_TRUE(NlohmannAccepts(text)) << text;
    }
}

TEST(JsonText, FloatsAreShortAndReadBackExactly) {
    const struct {
        float in;
        const char* out;
    } cases[] = {{0.0f, "0.0"}, {8.71f, "8.71"}, {-1.5f, "-1.5"}, {0.1f, "0.1"}, {1e20f, "1e+20"}, {3.0f, "3.0"}};
    for (const auto& c : cases) {
        std::string text;
        JsonWriter(text).Float(c.in);
        EXPECT_EQ(text, c.out);
    }
    // JSON has no NaN, so the writer puts a plain zero in its place to keep the text parseable.
    std::string nan;
    JsonWriter(nan).Float(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(nan, "0.0");

    // The fixed seed repeats the same bit patterns in each run, and raw bits reach exponents that
    // a decimal range would rarely hit.
    std::mt19937 bits(7);
    for (int i = 0; i < 2000; ++i) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        if (!std::isfinite(value)) continue;
        std::string text;
        JsonWriter(text).Float(value);
        JsonReader reader(text);
        // Comparing bits also catches a lost sign on zero, since -0.0f == 0.0f is true.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(reader.ReadFloat()), std::bit_cast<std::uint32_t>(value)) << text;
    }
}

TEST(JsonText, ReaderRejectsWhatIsNotJson) {
    // Besides broken grammar, the table holds lone or mismatched surrogate escapes, a stray 0xFF
    // byte, an overlong UTF-8 form and a surrogate encoded directly in UTF-8.
    const char* texts[] = {
        "",         "   ",        "{",          "}",          "[1,]",         "{\"a\":1,}",   "{\"a\" 1}",   "{a:1}",
        "// c\n1",  "/* c */ 1",  "01",         "1.",         ".5",           "+1",           "-",           "1e",
        "1e+",      "nul",        "tru",        "falsey",     "\"open",       "\"tab\there\"", "\"\\x\"",    "\"\\u12\"",
        "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"\xff\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "[1] [2]",
        "{\"a\":1}}", "[1 2]",     "NaN",        "Infinity",   "'single'",     "[\"a\",,]",
    };
    for (const char* text : texts) {
        JsonReadError::Kind kind = JsonReadError::Kind::Shape;
        EXPECT_FALSE(ReaderAccepts(text, &kind)) << text;
        EXPECT_EQ(kind, JsonReadError::Kind::Syntax) << text;
        EXPECT_FALSE(NlohmannAccepts(text)) << "the document parser disagrees on " << text;
    }
}

TEST(JsonText, ReaderAcceptsWhatIsJson) {
    // A leading byte order mark and a repeated key are both accepted.
    const char* texts[] = {
        "0", "-0", "1.5e-3", "-12E+2", "true", "null", "\"\"", "[]", "{}", " \t\r\n[ 1 , { \"a\" : [ null ] } ]\n",
        "\"\\u00e9\\ud83d\\ude00\\/\"", "\"é✈😀\"", "\xEF\xBB\xBF{\"bom\":1}", "{\"a\":1,\"a\":2}",
    };
    for (const char* text : texts) {
        EXPECT_TRUE(ReaderAccepts(text)) << text;
        EXPECT_TRUE(NlohmannAccepts(text)) << text;
    }
}

TEST(JsonText, ReaderDecodesEscapes) {
    JsonReader reader(R"("a\"b\\c\/d\u00e9\ud83d\ude00\n")");
    std::string scratch;
    // The surrogate pair joins into one code point: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600,
    // which is four bytes in UTF-8.
    EXPECT_EQ(reader.ReadString(scratch), "a\"b\\c/d\xC3\xA9\xF0\x9F\x98\x80\n");
}

TEST(JsonText, NestingIsLimited) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ReaderAccepts(nested(JsonReader::kMaxDepth)));
    JsonReadError::Kind kind = JsonReadError::Kind::Shape;
    EXPECT_FALSE(ReaderAccepts(nested(JsonReader::kMaxDepth + 1), &kind));
    EXPECT_EQ(kind, JsonReadError::Kind::Syntax);
    // Far deeper input must also end in an ordinary rejection.
    EXPECT_FALSE(ReaderAccepts(std::string(100000, '[')));
}

TEST(JsonText, ValuesOfTheWrongKindAreShapeErrors) {
    // Each text is valid JSON. 1e2 is refused as an integer although its value is whole, twenty
    // nines exceed 64 bits, and 1e39 is above the largest float, about 3.4e38.
    const struct {
        const char* text;
        int which;  // 0 bool, 1 integer, 2 float, 3 string, 4 object
    } cases[] = {{"1", 0}, {"\"1\"", 1}, {"1.5", 1}, {"1e2", 1}, {"99999999999999999999", 1},
                 {"true", 2}, {"1e39", 2}, {"null", 3}, {"[]", 4}};
    for (const auto& c : cases) {
        JsonReader reader(c.text);
        std::string scratch;
        try {
            switch (c.which) {
                case 0: reader.ReadBool(); break;
                case 1: reader.ReadInteger(); break;
                case 2: reader.ReadFloat(); break;
                case 3: reader.ReadString(scratch); break;
                default: reader.BeginObject(); break;
            }
            ADD_FAILURE() << c.text << " was read";
        } catch (const JsonReadError& e) {
            EXPECT_EQ(e.kind(), JsonReadError::Kind::Shape) << c.text;
        }
    }
}

TEST(JsonText, ErrorsNameTheirMemberPath) {
    const JsonReadError inner(JsonReadError::Kind::Shape, "expected an integer");
    // Each Within call puts one step in front, so the innermost comes first. A dot joins names,
    // but none precedes "[3]".
    const auto outer = inner.Within("[3]").Within("_achievements").Within("achievementsInfo");
    EXPECT_STREQ(outer.what(), "achievementsInfo._achievements[3]: expected an integer");
    EXPECT_EQ(outer.detail(), "expected an integer");
}

}  // namespace
