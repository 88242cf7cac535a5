/*
 * Exercises the conversion between JSON and C++ fields in both directions: whole components, plain
 * records, enums, colours and special numbers, along with the error texts and the lookup of
 * component classes by name. The component tests load the template "Kinds/All" through Resources
 * and look at the live members, while the others feed small inline JSON values to FromJson and
 * ToJson. The fixture points the asset folder at the test data before each test, which the loads
 * by relative path depend on.
 */
#include "engine/scene/Reflection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectFile.h"
#include "engine/scene/Resources.h"
#include "tests/engine/scene/SceneFixture.h"
#include "engine/scene/ComponentRegistry.h"

namespace scene_test {
namespace {

using engine::Json;
using ::testing::HasSubstr;

class ReflectionTest : public SceneFixture {};

// Parses a data file directly, past Resources and the field codec, so the expected JSON does not
// depend on the code under test. A file that cannot be opened ends in a parse exception, because
// the stream yields no input.
Json FileJson(const std::string& relative) {
    std::ifstream in(SceneFixture::DataRoot() + "/" + relative);
    return Json::parse(in);
}

// Checks the members one by one first and the written JSON last. A reading error that writing
// would undo is caught by the first part, and a field without its own assertion is still covered
// by the second.
TEST_F(ReflectionTest, EveryFieldKindReadsFromTheFileAndWritesBackTheSameJson) {
    auto source = engine::Resources::Load("Kinds/All");
    ASSERT_NE(source, nullptr);
    auto* kinds = source->GetComponent<AllKinds>();
    ASSERT_NE(kinds, nullptr);

    EXPECT_FALSE(kinds->enabled());
    EXPECT_TRUE(kinds->flag);
    EXPECT_EQ(kinds->count, -42);
    EXPECT_EQ(kinds->small, 255);
    // This is 2^53 + 1, the first positive integer a double cannot hold. A reader that went
    // through double would deliver 9007199254740992.
    EXPECT_EQ(kinds->big, 9007199254740993LL);
    EXPECT_FLOAT_EQ(kinds->speed, 0.1f);
    // The comparison allows four units in the last place of a double, so a detour through float,
    // off by about 1e-8, would fail.
    EXPECT_DOUBLE_EQ(kinds->precise, 0.30000000000000004);
    EXPECT_EQ(kinds->label, "Spad \"S7\"");
    EXPECT_EQ(kinds->mode, Mode::Climb);
    EXPECT_EQ(kinds->unnamed, Unnamed::Second);
    EXPECT_EQ(kinds->v2, glm::vec2(1, 2));
    EXPECT_EQ(kinds->v3, glm::vec3(1.5f, -2, 3));
    EXPECT_EQ(kinds->v4, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(kinds->cell, glm::ivec2(-3, 7));
    EXPECT_NEAR(engine::Transform::ToEuler(kinds->turn).z, 90.0f, 1e-3f);
    EXPECT_EQ(kinds->colour, engine::Color(1, 0.5f, 0.25f, 0.75f));
    ASSERT_EQ(kinds->curve.length(), 2u);
    EXPECT_TRUE(std::isinf(kinds->curve.keys()[1].inTangent));
    EXPECT_FLOAT_EQ(kinds->curve.Evaluate(0.5f), 0.0f);  // an infinite tangent holds the value (a step)
    EXPECT_EQ(kinds->list, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(kinds->triple, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(kinds->table, (std::vector<std::vector<int>>{{1999}, {2500, 7}}));
    EXPECT_EQ(kinds->bits, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(kinds->offset, (Offset{1, 2}));
    EXPECT_EQ(kinds->offsets, (std::vector<Offset>{{3, 0}, {0, 4}}));
    const auto& root = source->root();
    // References are compared by address with objects found from the template's own root, so each
    // must have been resolved inside this template.
    EXPECT_EQ(kinds->object.Get(), root.FindChild("Wing"));
    EXPECT_EQ(kinds->place.Get(), &root.FindChild("Wing/Tip")->transform());
    EXPECT_EQ(kinds->probe.Get(), root.FindChild("Wing/Tip")->GetComponent<Probe>());
    ASSERT_EQ(kinds->objects.size(), 3u);
    EXPECT_EQ(kinds->objects[0].Get(), &root);
    // An empty reference keeps its slot in the list: the size stays 3 and the entries around it do
    // not shift.
    EXPECT_EQ(kinds->objects[1].Get(), nullptr);
    ASSERT_TRUE(kinds->settings);
    EXPECT_EQ(kinds->settings.name(), "Settings");
    EXPECT_EQ(kinds->settings->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(kinds->effect.path(), "UI/Button");
    // The member is bound to the JSON key "renamed", not to its C++ name.
    EXPECT_EQ(kinds->renamedMember, 5);
    EXPECT_FLOAT_EQ(kinds->size(), 2.5f);
    EXPECT_EQ(kinds->sizeSets, 1);  // a property goes through its setter

    // The root's first component entry in the file must come back equal, including the keys and
    // the text form of references.
    const Json written = engine::WriteComponent(*kinds);
    const Json expected = FileJson("resources/Kinds/All.json")["components"][0];
    EXPECT_EQ(written, expected) << written.dump(2);
}

// Equal JSON alone would not show where the references of the copy lead, since source and copy
// write the same text. The pointers are therefore compared with objects below the copy as well.
TEST_F(ReflectionTest, CopiesTakeEveryFieldAndPointReferencesIntoTheCopy) {
    auto source = engine::Resources::Load("Kinds/All");
    ASSERT_NE(source, nullptr);
    engine::GameObject* copy = engine::Instantiate(*source);
    auto* kinds = copy->GetComponent<AllKinds>();
    ASSERT_NE(kinds, nullptr);

    EXPECT_EQ(engine::WriteComponent(*kinds), engine::WriteComponent(*source->GetComponent<AllKinds>()));
    EXPECT_EQ(kinds->object.Get(), copy->FindChild("Wing"));
    EXPECT_EQ(kinds->probe.Get(), copy->FindChild("Wing/Tip")->GetComponent<Probe>());
    EXPECT_EQ(kinds->objects[0].Get(), copy);
    // Data assets are shared, not copied.
    EXPECT_EQ(kinds->settings.Get(), source->GetComponent<AllKinds>()->settings.Get());
}

TEST_F(ReflectionTest, RecordsReadAndWriteOnTheirOwn) {
    const Json json = Json::parse(R"({"title": "Base", "levels": [4, 5], "offset": {"x": 1.5, "y": -2}})");
    const auto settings = engine::FromJson<Settings>(json);
    EXPECT_EQ(settings.title, "Base");
    EXPECT_EQ(settings.levels, (std::vector<int>{4, 5}));
    EXPECT_EQ(settings.offset, (Offset{1.5f, -2}));
    EXPECT_EQ(engine::ToJson(settings), json);

    // A missing member keeps the default.
    const auto partial = engine::FromJson<Settings>(Json::parse(R"({"title": "Only"})"));
    // The input holds just a title, so levels and offset must equal those of a default-constructed
    // Settings.
    EXPECT_TRUE(partial.levels.empty());
    EXPECT_EQ(partial.offset, Offset{});
}

TEST_F(ReflectionTest, EnumsReadAMemberNameOrAnIntegerAndWriteTheName) {
    EXPECT_EQ(engine::FromJson<Mode>(Json("Dive")), Mode::Dive);
    // The integer is matched against the enumerator's value, not its position: 3 is Climb,
    // although Climb is second in the list.
    EXPECT_EQ(engine::FromJson<Mode>(Json(3)), Mode::Climb);
    EXPECT_EQ(engine::ToJson(Mode::Dive), Json("Dive"));
    // A value without a name is written as its number.
    EXPECT_EQ(engine::ToJson(static_cast<Mode>(5)), Json(5));
    // Unnamed has no WL_ENUM list, so its values are written as numbers; Second has the value 1.
    EXPECT_EQ(engine::ToJson(Unnamed::Second), Json(1));
    // Caught by hand instead of with EXPECT_THROW because the message has to be inspected: it must
    // list the accepted names.
    try {
        engine::FromJson<Mode>(Json("Loop"), "x.json");
        FAIL() << "no error";
    } catch (const engine::LoadError& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"Loop\" is not one of Idle, Climb, Dive"));
    }
    // Without a name list even the spelling of a real enumerator is refused.
    EXPECT_THROW(engine::FromJson<Unnamed>(Json("First")), engine::LoadError);
}

// Each faulty input must raise a LoadError that names both the source given by the caller and the
// path to the value, such as levels[1] for the second element or offset.x for a nested member.
TEST_F(ReflectionTest, NumbersAreCheckedForKindAndRange) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The limits follow from the member types: levels holds int, whose maximum of 2147483647 is
    // below 3000000000, and 2.5 has a fractional part that would be lost.
    const Case cases[] = {
        {R"({"levels": [1, 2.5]})", "levels[1]: expected a whole number, got the number 2.5"},
        {R"({"levels": [3000000000]})", "levels[0]: the number 3000000000 is out of range"},
        {R"({"levels": "1, 2"})", "levels: expected an array, got text \"1, 2\""},
        {R"({"title": 7})", "title: expected text, got the number 7"},
        {R"({"offset": {"x": true}})", "offset.x: expected a number, got true"},
        {R"({"offset": {"z": 1}})", "offset.z: unknown field of scene_test::Offset"},
        {R"([1])", "expected an object of scene_test::Settings fields, got an array"},
    };
    for (const auto& c : cases) {
        try {
            engine::FromJson<Settings>(Json::parse(c.json), "data/Settings.json");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const engine::LoadError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.json;
            EXPECT_THAT(error.what(), HasSubstr("data/Settings.json")) << c.json;
        }
    }
    // Whole numbers written as floats are fine; so are texts for the special float values.
    EXPECT_EQ(engine::FromJson<Settings>(Json::parse(R"({"levels": [2.0]})")).levels, std::vector<int>{2});
    // JSON has no literal for NaN or infinity, hence the text form. The check uses isnan because
    // NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(engine::FromJson<float>(Json("NaN"))));
    EXPECT_EQ(engine::ToJson(-INFINITY), Json("-Infinity"));
}

TEST_F(ReflectionTest, ColoursReadHexTextAndThreeOrFourChannels) {
    // Each pair of hex digits is divided by 255: 80 is 128, giving about 0.502. Six digits leave
    // alpha at 1, while eight take it from the last pair.
    EXPECT_EQ(engine::FromJson<engine::Color>(Json("#FF8000")), engine::Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(engine::FromJson<engine::Color>(Json("#00000080")), engine::Color(0, 0, 0, 128 / 255.0f));
    EXPECT_EQ(engine::FromJson<engine::Color>(Json::parse("[0.5, 0.5, 0.5]")), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_THROW(engine::FromJson<engine::Color>(Json("#GG0000")), engine::LoadError);
    EXPECT_THROW(engine::FromJson<engine::Color>(Json::parse("[1, 2]")), engine::LoadError);
}

TEST_F(ReflectionTest, TheRegistryFindsClassesByQualifiedOrUniqueShortName) {
    const auto* probe = engine::ComponentRegistry::Find("scene_test::Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->name, "scene_test::Probe");
    // Find wants the qualified name, whereas FindLoose also accepts the bare class name as long as
    // a single registered class has it.
    EXPECT_EQ(engine::ComponentRegistry::Find("Probe"), nullptr);
    EXPECT_EQ(engine::ComponentRegistry::FindLoose("Probe"), probe);
    EXPECT_EQ(engine::ComponentRegistry::Find("scene_test::Unregistered"), nullptr);

    // A derived class's fields follow its base's.
    const auto* derived = engine::ComponentRegistry::Find("scene_test::DerivedProbe");
    ASSERT_NE(derived, nullptr);
    auto* object = Make("D");
    // The cast is valid because this registry entry creates a DerivedProbe.
    auto* component = static_cast<DerivedProbe*>(derived->create(*object));
    engine::ReadContext context("inline");
    // The field functions work on an untyped pointer, so it must come from recordOwner of the same
    // entry whose record is searched below.
    void* owner = derived->recordOwner(*component);
    const engine::FieldInfo* id = derived->record->Find("id", owner);
    ASSERT_NE(id, nullptr);
    // Reading through the derived record must reach a member declared in the base class.
    id->read(owner, Json("base field"), context);
    EXPECT_EQ(component->id, "base field");
    EXPECT_EQ(engine::WriteComponent(*component),
              Json::parse(R"({"type": "scene_test::DerivedProbe", "id": "base field", "target": null, "peer": null,
                              "extra": 0})"));
}

}  // namespace
}  // namespace scene_test
