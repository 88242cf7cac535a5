/*
 * Checks how object trees are read from JSON templates and scenes, instanced with overrides, and
 * written back. The tests put a text under resources/ or scenes/, load it, and look at the live
 * objects or at the message. The two kinds of file report differently: a bad template gives a null
 * pointer and a logged error, a bad scene gives false and a message through the out parameter.
 * Either way the scene that is already there must stay as it was.
 */
#include "engine/scene/ObjectFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneFixture.h"

namespace scene_test {
namespace {

using engine::Json;
using ::testing::HasSubstr;

class ObjectFileTest : public SceneFixture {};

/// A scene whose first object holds children `depth` levels deep.
std::string DeepObjects(int depth) {
    // DeepObjects(1) gives {"objects": [{"name": "A", "children": []}]}. Each step adds two
    // levels, an object and an array, so 20000 steps nest more than 40000 deep.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "A", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// One bad template: the name becomes part of the test's name, the text is the whole file, and the
// error is a part that the logged message must contain.
struct Broken {
    const char* name;
    const char* text;  // resources/T.json
    const char* error;
};

// Most texts give their root no name, so it takes the file's, and the paths in the messages begin
// with /T. Each row has a single mistake, with valid parts around it where the position matters:
// in NestedField the empty first offset is accepted, so the error must name offsets[1] and not
// offsets[0]. The rows with the template "Good" rely on the file that the test writes next to
// T.json.
const Broken kBroken[] = {
    {"NotJson", R"({"name": "T",)", "T.json: not valid JSON"},
    {"NumberOverflow", R"({"layer": 1e400})", "T.json: not valid JSON: [json.exception.out_of_range.406] number overflow"},
    {"UnknownType", R"({"components": [{"type": "scene_test::Nope"}]})",
     "T.json: /T: components[0]: unknown component type \"scene_test::Nope\""},
    {"TypeMissing", R"({"components": [{"id": "x"}]})", "/T: components[0]: expected a component {\"type\""},
    {"UnknownField", R"({"components": [{"type": "scene_test::Probe", "speed": 3}]})",
     "/T: scene_test::Probe.speed: unknown field of scene_test::Probe"},
    {"WrongKind", R"({"components": [{"type": "scene_test::AllKinds", "count": "many"}]})",
     "/T: scene_test::AllKinds.count: expected a whole number, got text \"many\""},
    {"OutOfRange", R"({"components": [{"type": "scene_test::AllKinds", "small": 256}]})",
     "scene_test::AllKinds.small: the number 256 is out of range"},
    {"VectorSize", R"({"components": [{"type": "scene_test::AllKinds", "v3": [1, 2]}]})",
     "scene_test::AllKinds.v3: expected an array of 3 values, got 2"},
    {"NestedField", R"({"components": [{"type": "scene_test::AllKinds", "offsets": [{}, {"z": 1}]}]})",
     "scene_test::AllKinds.offsets[1].z: unknown field of scene_test::Offset"},
    {"ChildPath", R"({"children": [{"name": "Wing", "components": [{"type": "scene_test::Counter", "count": 1.5}]}]})",
     "/T/Wing: scene_test::Counter.count: expected a whole number, got the number 1.5"},
    {"EnabledOnAComponent", R"({"components": [{"type": "scene_test::Counter", "enabled": false}]})",
     "scene_test::Counter.enabled: unknown field of scene_test::Counter"},
    {"RefMissing", R"({"components": [{"type": "scene_test::Probe", "target": {"ref": "Wing"}}]})",
     "/T: scene_test::Probe.target: reference \"Wing\": no object \"Wing\" under /T"},
    {"RefWrongComponent", R"({"children": [{"name": "W"}], "components": [{"type": "scene_test::Probe", "peer": {"ref": "W"}}]})",
     "scene_test::Probe.peer: reference \"W\": the object has no scene_test::Probe"},
    {"RefNamedWrongly", R"({"components": [{"type": "scene_test::Probe", "peer": {"ref": ".", "component": "Counter"}}]})",
     "reference \".\": the object has no scene_test::Counter"},
    {"RefShape", R"({"components": [{"type": "scene_test::Probe", "target": "/Hud"}]})",
     "scene_test::Probe.target: expected an object reference {\"ref\": path}"},
    {"AssetMissing", R"({"components": [{"type": "scene_test::AllKinds", "settings": {"asset": "Missing"}}]})",
     "scene_test::AllKinds.settings: data asset \"Missing\" not found"},
    {"TemplateRefMissing", R"({"components": [{"type": "scene_test::AllKinds", "effect": "FX/Missing"}]})",
     "scene_test::AllKinds.effect: template \"FX/Missing\" not found"},
    {"InstanceMissing", R"({"children": [{"template": "UI/Missing"}]})",
     "/T: template: template \"UI/Missing\" cannot be used"},
    {"InstanceOfItself", R"({"children": [{"template": "T"}]})", "template \"T\" contains itself"},
    {"OverrideTarget", R"({"children": [{"template": "Good", "set": {"Nope": {"active": false}}}]})",
     "/T/Good: Nope: template \"Good\" has no object \"Nope\""},
    {"OverrideComponent", R"({"children": [{"template": "Good", "set": {"": {"scene_test::Counter": {"count": 1}}}}]})",
     "/T/Good: scene_test::Counter: the object has no scene_test::Counter"},
    {"OverrideField", R"({"children": [{"template": "Good", "set": {"": {"scene_test::Probe": {"id": 4}}}}]})",
     "/T/Good: scene_test::Probe.id: expected text, got the number 4"},
    {"UnknownMember", R"({"name": "T", "colour": [1, 1, 1]})", "/T: colour: unknown member of an object"},
    {"Layer", R"({"layer": 40})", "/T: layer: layer 40 is outside 0..31"},
    {"Transform", R"({"transform": {"position": [1]}})", "/T: transform.position: expected [x, y] or [x, y, z]"},
};

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BrokenTemplateTest : public ObjectFileTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenTemplateTest, IsAClearErrorNamingFileObjectAndField) {
    // The target of the override rows: it has one Probe and no children, so a path "Nope" and a
    // Counter are both missing from it.
    WriteAsset("resources/Good.json", R"({"components": [{"type": "scene_test::Probe"}]})");
    WriteAsset("resources/T.json", GetParam().text);
    EXPECT_EQ(engine::Resources::Load("T"), nullptr);
    const auto errors = log->Texts(engine::LogType::Error);
    // Exactly one message: a mistake must not set off further errors on the way out.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(GetParam().error));
    EXPECT_THAT(errors[0], HasSubstr("Template \"T\" cannot be loaded"));
    // The broken file is not read again (the same error is given), and nothing of it reached the scene.
    EXPECT_EQ(engine::Resources::Load("T"), nullptr);
    EXPECT_EQ(log->Texts(engine::LogType::Error).back(), errors[0]);
    // Reading must not leave half-built probes behind, and none may have been woken.
    EXPECT_TRUE(runtime->FindObjectsOfType<Probe>(true).empty());
    EXPECT_TRUE(Events().empty());
}

// The generator takes the test's name from the row, so a new row needs a name that is unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Inputs, BrokenTemplateTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectFileTest, BrokenScenesNameTheirFileAndLeaveTheSceneAlone) {
    // The first case asks for the parent of a root object, which a scene does not have. The next
    // three have the wrong shape at the top of the file, and the rest cannot be parsed: a number
    // that overflows and two kinds of deep nesting, through real children and through a plain
    // value.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "scene_test::Probe", "target": {"ref": ".."}}]}]})",
         "S.json: /A: scene_test::Probe.target: reference \"..\": \"..\" leads above the scene's roots"},
        {R"({"objects": {}})", "S.json: objects: expected an array of objects, got an object"},
        {R"({"objects": [], "lights": 1})", "S.json: lights: unknown member of a scene"},
        {R"([])", "S.json: expected a scene {\"objects\": [...]}, got an array"},
        {R"({"objects": [{"name": "A", "layer": 1e400}]})", "S.json: not valid JSON: [json.exception.out_of_range.406]"},
        {DeepObjects(20000), "S.json: nested deeper than 256 levels"},
        {(R"({"objects": [{"name": "A", "tag": )" + std::string(80000, '[') + std::string(80000, ']') + "}]}"),
         "S.json: nested deeper than 256 levels"},
    };
    auto* existing = Make("Existing");
    for (const auto& c : cases) {
        // Every case overwrites the same scene file, so each load has to read it anew to give its
        // own message.
        WriteAsset("scenes/S.json", c.text);
        std::string error;
        // Only the start of the text is printed, because the nested cases are over 100000
        // characters long.
        EXPECT_FALSE(engine::SceneManager::LoadSceneNow("S", &error)) << c.text.substr(0, 100);
        EXPECT_THAT(error, HasSubstr(c.error)) << c.text.substr(0, 100);
        // The same pointer must come back: the scene was neither cleared nor rebuilt by the failed
        // load.
        EXPECT_EQ(engine::GameObject::Find("/Existing"), existing);
    }
}

TEST_F(ObjectFileTest, InstancesTakeOverridesByPathAndComponentIndex) {
    // Two components of one type, so an override has to say which it means, and an inactive child
    // that an override can switch on.
    WriteAsset("resources/Item.json", R"({
        "components": [{"type": "scene_test::Counter", "count": 1}, {"type": "scene_test::Counter", "count": 2}],
        "children": [{"name": "Icon", "active": false, "components": [{"type": "scene_test::Probe", "id": "icon"}]}]
    })");
    // The keys of "set" are paths inside the item, where "." is the instance's own root.
    // "Counter#1" counts from zero and means the second Counter. Icon is addressed by its name in
    // the template although the same override renames it to Badge. Its reference "../../First"
    // goes up to Second, up to the list's root, and down to First. The components and children
    // given beside "set" are added to those of the item.
    WriteAsset("resources/List.json", R"({
        "children": [
            {"template": "Item", "name": "First"},
            {"template": "Item", "name": "Second", "active": false, "tag": "second",
             "transform": {"position": [0, -30]},
             "set": {".": {"scene_test::Counter#1": {"count": 20}},
                     "Icon": {"active": true, "name": "Badge", "scene_test::Probe": {"enabled": false, "target": {"ref": "../../First"}}}},
             "components": [{"type": "scene_test::Probe", "id": "added"}],
             "children": [{"name": "More"}]}
        ]
    })");
    auto list = engine::Resources::Load("List");
    ASSERT_NE(list, nullptr);
    engine::GameObject* copy = engine::Instantiate(*list);
    auto* first = copy->FindChild("First");
    auto* second = copy->FindChild("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // First has no overrides except its name, so it shows that the changes to Second do not spread
    // to its neighbour.
    EXPECT_EQ(first->GetComponents<Counter>()[1]->count, 2);
    EXPECT_FALSE(first->FindChild("Icon")->activeSelf());

    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(second->tag(), "second");
    EXPECT_EQ(second->transform().localPosition(), glm::vec3(0, -30, 0));
    // The Counter with index 0 keeps the template's value, as only #1 was overridden.
    EXPECT_EQ(second->GetComponents<Counter>()[0]->count, 1);
    EXPECT_EQ(second->GetComponents<Counter>()[1]->count, 20);
    auto* badge = second->FindChild("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FALSE(badge->GetComponent<Probe>()->enabled());
    EXPECT_EQ(badge->GetComponent<Probe>()->target.Get(), first);
    // The item's root has no Probe of its own, so the one found here is the added one.
    EXPECT_EQ(second->GetComponent<Probe>()->id, "added");
    EXPECT_NE(second->FindChild("More"), nullptr);
    // The item template itself is untouched.
    EXPECT_EQ(engine::Resources::Load("Item")->root().GetComponents<Counter>()[1]->count, 2);
}

TEST_F(ObjectFileTest, AWrittenTreeReadsBackAsTheSameTree) {
    auto* root = Make("Root");
    root->set_tag("airplane");
    root->set_layer(10);
    root->transform().set_localPosition({1, 2, 3});
    root->transform().set_localEulerAngles({0, 0, 45});
    auto* engine0 = Make("Engine0", root);
    // Several values differ from a new object's, such as this inactive state, so that losing one
    // in writing or reading changes the result.
    engine0->SetActive(false);
    auto* pilot = Make("Pilot", root);
    auto* probe = root->AddComponent<Probe>();
    probe->id = "hub";
    probe->target = engine::Ref<engine::GameObject>(engine0);
    auto* pilotProbe = pilot->AddComponent<DerivedProbe>();
    pilotProbe->peer = engine::Ref<Probe>(probe);
    pilotProbe->extra = 3;
    // Placed outside the tree, so a reference to it has to be written in another way than one to
    // Engine0.
    auto* outside = Make("Hud");
    auto* counter = engine0->AddComponent<Counter>();
    counter->count = 12;
    auto* kinds = root->AddComponent<AllKinds>();
    kinds->object = engine::Ref<engine::GameObject>(outside);
    kinds->place = engine::Ref<engine::Transform>(&pilot->transform());

    const Json written = engine::WriteObject(*root);
    // References inside the tree are written relative to the object that holds them, those leaving
    // it as a path from the scene's root. The indexes follow the order of creation: on Root the
    // Probe is 0 and AllKinds is 1, and Pilot is the second child.
    EXPECT_EQ(written["components"][0]["target"], Json::parse(R"({"ref": "Engine0"})"));
    // Seen from Pilot, ".." is Root. The field wants a component and not an object, so the
    // component's type is written as well.
    EXPECT_EQ(written["children"][1]["components"][0]["peer"],
              Json::parse(R"({"ref": "..", "component": "scene_test::Probe"})"));
    EXPECT_EQ(written["components"][1]["object"], Json::parse(R"({"ref": "/Hud"})"));

    WriteAsset("resources/Written.json", written.dump(2));
    auto reread = engine::Resources::Load("Written");
    ASSERT_NE(reread, nullptr);
    engine::GameObject* copy = engine::Instantiate(*reread);
    // Writing the copy again and comparing the two documents covers the written fields at once. It
    // works although the original still stands in the scene, because the inner references are
    // relative and do not depend on where the tree is.
    EXPECT_EQ(engine::WriteObject(*copy), written);
    // Equal text only proves an equal path; this proves that the path led to the same live object.
    EXPECT_EQ(copy->GetComponent<AllKinds>()->object.Get(), outside);
}

}  // namespace
}  // namespace scene_test
