/*
 * Feeds good and bad texts to the JSON parser and compares the error it throws, or the lack of
 * one. The helpers build texts of an exact nesting depth, so that the limit is tested at its last
 * allowed level and one above it.
 */
#include "engine/platform/JsonFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

using engine::kMaxJsonFileDepth;
using ::testing::HasSubstr;

// Arrays(2) gives [[]].
std::string Arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Objects(2) gives {"a":{"a":1}}; the innermost number is not a level.
std::string Objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    return text + std::string(depth, '}');
}

/// The error of parsing `text`, or "" when it parses.
std::string ErrorOf(const std::string& text) {
    nlohmann::ordered_json document;
    try {
        engine::ParseJsonText(text, document);
        return {};
    } catch (const engine::JsonFileError& error) {
        return error.what();
    }
}

TEST(JsonFile, EveryKindOfBadTextIsOneErrorType) {
    EXPECT_THAT(ErrorOf(R"({"a": 1e400})"), HasSubstr("not valid JSON: "));
    EXPECT_THAT(ErrorOf(R"({"a": 1e400})"), HasSubstr("number overflow parsing '1e400'"));
    EXPECT_THAT(ErrorOf(R"({"a": )"), HasSubstr("not valid JSON: "));
    EXPECT_THAT(ErrorOf(Objects(20000)), HasSubstr("nested deeper than 256 levels of objects and arrays"));
    EXPECT_THAT(ErrorOf(R"({"a": )" + Arrays(80000) + "}"), HasSubstr("nested deeper than 256"));
}

TEST(JsonFile, NestingUpToTheLimitParsesAndBracketsInTextsDoNotCount) {
    EXPECT_EQ(ErrorOf(Arrays(kMaxJsonFileDepth)), "");
    EXPECT_EQ(ErrorOf(Objects(kMaxJsonFileDepth)), "");
    EXPECT_THAT(ErrorOf(Arrays(kMaxJsonFileDepth + 1)), HasSubstr("nested deeper"));
    EXPECT_THAT(ErrorOf(Objects(kMaxJsonFileDepth + 1)), HasSubstr("nested deeper"));
    const std::string brackets(1000, '[');
    // The second text starts with an escaped quote, which does not end it. A depth count that took
    // it for the end would see the 1000 brackets after it as arrays.
    EXPECT_EQ(ErrorOf(R"({"a": ")" + brackets + R"(", "b": "\")" + brackets + R"("})"), "");

    nlohmann::json plain;
    engine::ParseJsonText(R"({"x": [1, 2.5, "{"]})", plain);
    EXPECT_EQ(plain["x"][2], "{");
}

}  // namespace
