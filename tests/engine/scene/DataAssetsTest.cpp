/*
 * Checks how typed records are loaded from JSON under data/, shared through a cache and reported
 * when they are wrong. The tests write their own bad files and compare the thrown message, which
 * has to lead to the file and the field. A missing asset is the gentler case: TryLoad logs it and
 * returns an empty reference.
 */
#include "engine/scene/DataAssets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/scene/SceneFixture.h"

namespace scene_test {
namespace {

using ::testing::HasSubstr;

class DataAssetsTest : public SceneFixture {};

TEST_F(DataAssetsTest, AnAssetIsReadOnceAndShared) {
    auto first = engine::DataAssets::Load<Settings>("Settings");
    auto second = engine::DataAssets::Load<Settings>("Settings");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first->title, "Company");
    EXPECT_EQ(first->offset, (Offset{0.5f, -1}));
    // A reference keeps its asset when the cache lets go.
    engine::DataAssets::Clear();
    EXPECT_EQ(first->levels, (std::vector<int>{1, 2, 3}));
    // The first reference still holds the old record, so its address cannot be reused and a
    // different pointer proves a new read.
    EXPECT_NE(engine::DataAssets::Load<Settings>("Settings").Get(), first.Get());
}

TEST_F(DataAssetsTest, ErrorsNameTheAssetFileAndField) {
    WriteAsset("data/Bad.json", R"({"title": "x", "levels": [1, "two"]})");
    WriteAsset("data/Good.json", R"({"title": "ok"})");
    try {
        engine::DataAssets::Load<Settings>("Bad");
        FAIL() << "no error";
    } catch (const engine::LoadError& error) {
        EXPECT_THAT(error.what(), HasSubstr("data/Bad.json: levels[1]: expected a whole number, got text \"two\""));
    }
    // Both texts fail before their fields matter: a number too large for a double, and 300 arrays
    // which with the object around them make 301 levels.
    const std::pair<std::string, std::string> unparsable[] = {
        {R"({"title": "x", "levels": [1e400]})", "data/Broken.json: not valid JSON: "},
        {R"({"levels": )" + std::string(300, '[') + std::string(300, ']') + "}", "data/Broken.json: nested deeper than 256"},
    };
    // Each round rewrites the same asset name and expects the new text's message, so a failed load
    // must not be remembered.
    for (const auto& [text, message] : unparsable) {
        WriteAsset("data/Broken.json", text);
        try {
            engine::DataAssets::Load<Settings>("Broken");
            ADD_FAILURE() << "no error for " << message;
        } catch (const engine::LoadError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
    EXPECT_FALSE(engine::DataAssets::TryLoad<Settings>("Missing"));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "data asset \"Missing\" not found"));
    // One name is one record type.
    ASSERT_TRUE(engine::DataAssets::Load<Settings>("Good"));
    try {
        engine::DataAssets::Load<Offset>("Good");
        FAIL() << "no error";
    } catch (const engine::LoadError& error) {
        EXPECT_THAT(error.what(), HasSubstr("data asset \"Good\" is a scene_test::Settings, not a scene_test::Offset"));
    }
}

}  // namespace
}  // namespace scene_test
