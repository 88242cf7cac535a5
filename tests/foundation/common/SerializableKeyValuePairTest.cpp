/*
 * Checks that a key and value pair of an enum and a bool survives the trip through JSON, with the
 * enum written by name.
 */
#include "foundation/common/SerializableKeyValuePair.h"

#include <gtest/gtest.h>

#include <string>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace {

enum class Section { Boosters = 0, Switches = 1 };
WL_ENUM(Section, Boosters, Switches)

struct SectionHighlight : Common::SerializableKeyValuePair<Section, bool> {};

TEST(SerializableKeyValuePair, ReadsAndWritesKeyAndValue) {
    const auto pair = engine::FromJson<SectionHighlight>(engine::Json::parse(R"({"key": "Switches", "value": true})"));
    EXPECT_EQ(pair.Key(), Section::Switches);
    EXPECT_TRUE(pair.Value());
    EXPECT_EQ(engine::ToJson(pair), engine::Json::parse(R"({"key": "Switches", "value": true})"));

    // An empty object is accepted: the key falls back to the enum's zero value and the flag to
    // false.
    const auto defaults = engine::FromJson<SectionHighlight>(engine::Json::object());
    EXPECT_EQ(defaults.Key(), Section::Boosters);
    EXPECT_FALSE(defaults.Value());
    // Here the key is a number and "other" is not a member the pair writes.
    EXPECT_THROW(engine::FromJson<SectionHighlight>(engine::Json::parse(R"({"key": 0, "other": 1})")),
                 engine::LoadError);
}

}  // namespace
