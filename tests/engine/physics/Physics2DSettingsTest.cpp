// Physics2DSettings: the project file, errors that name the file, the matrix; designer fields of the components.
#include <nlohmann/json.hpp>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"

namespace {

using engine::Physics2DSettings;
using physics_test::PhysicsTest;

// This is the project's own settings file rather than a test copy, so renumbering a layer or
// changing a value there has to be matched by the expectations below.
const std::string kProjectFile = std::string(WINGLINE_SOURCE_DIR) + "/assets/settings/Physics2D.json";

TEST(Physics2DSettingsTest, TheProjectFileNamesTheGamesLayers) {
    const auto s = Physics2DSettings::Load(kProjectFile);
    EXPECT_EQ(s.gravity, glm::vec2(0.0f, -9.81f));
    EXPECT_EQ(s.velocityIterations, 8);
    EXPECT_EQ(s.positionIterations, 3);
    EXPECT_EQ(s.NameToLayer("Water"), 4);
    EXPECT_EQ(s.NameToLayer("EnemySide"), 9);
    EXPECT_EQ(s.NameToLayer("PlayerSide"), 10);
    EXPECT_EQ(s.NameToLayer("AirdromeDetector"), 19);
    // An unknown name gives -1, which lies outside the layer range 0..31 and so cannot be mistaken
    // for a layer.
    EXPECT_EQ(s.NameToLayer("Nothing"), -1);
    // The detector must meet the control points' triggers, and water the water sensor.
    EXPECT_TRUE(s.LayersCollide(19, 0));
    // A layer can be paired with itself, so the diagonal of the matrix counts like the other
    // entries.
    EXPECT_TRUE(s.LayersCollide(4, 4));
    // Water meets only the water sensor: the airplane's other parts, targets and areas pass it by.
    for (int layer : {0, 8, 9, 10, 16, 19}) EXPECT_FALSE(s.LayersCollide(4, layer)) << layer;
    EXPECT_TRUE(s.LayersCollide(10, 9));
    EXPECT_TRUE(s.LayersCollide(16, 10));
    // Crash sensors read the friction of colliders that carry no material.
    EXPECT_FLOAT_EQ(s.defaultMaterial.friction, 0.4f);
    EXPECT_FLOAT_EQ(s.defaultMaterial.bounciness, 0.0f);
}

TEST(Physics2DSettingsTest, BadFilesAreErrorsNamingTheFileAndMember) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Each row breaks one rule and gives a piece of text the message must contain. Layer 32 is one
    // past the last, zero iterations are too few, the number 1 does not pass for a boolean, and a
    // misspelt member is refused rather than skipped.
    const Case cases[] = {
        {R"({"gravity": [0]})", "\"gravity\""},
        {R"({"ignoreCollisions": [[3, 32]]})", "outside 0..31"},
        {R"({"ignoreCollisions": [[3]]})", "[layer, layer]"},
        {R"({"layers": {"x": "A"}})", "\"x\""},
        {R"({"velocityIterations": 0})", "velocityIterations"},
        {R"({"queriesHitTriggers": 1})", "queriesHitTriggers"},
        {R"({"graviti": [0, 1]})", "unknown member \"graviti\""},
        {R"({"defaultMaterial": 0.4})", "defaultMaterial"},
        {R"({"defaultMaterial": {"friction": -1}})", "friction"},
        {R"({"defaultMaterial": {"grip": 1}})", "grip"},
        {R"([1, 2])", "JSON object"},
    };
    for (const auto& c : cases) {
        try {
            Physics2DSettings::FromJson(nlohmann::json::parse(c.json), "Physics2D.json");
            // Reached only when the bad input was accepted. An exception that is not a
            // runtime_error passes the handler by and fails the test as well.
            ADD_FAILURE() << c.json;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the file name given to FromJson.
            EXPECT_EQ(what.rfind("Physics2D.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
        }
    }
    // A file that cannot be opened is reported with the same exception type as bad content, so a
    // caller needs one handler for both.
    EXPECT_THROW(Physics2DSettings::Load("/nonexistent/Physics2D.json"), std::runtime_error);
}

TEST(Physics2DSettingsTest, IgnoredPairsAreSymmetric) {
    // The pair is listed in one order only and must hold in both. Pairs not listed collide, as 19
    // and 10 do, and the members left out of the JSON are no error.
    const auto s = Physics2DSettings::FromJson(nlohmann::json::parse(R"({"ignoreCollisions": [[19, 9], [4, 4]]})"),
                                               "test");
    EXPECT_FALSE(s.LayersCollide(19, 9));
    EXPECT_FALSE(s.LayersCollide(9, 19));
    EXPECT_FALSE(s.LayersCollide(4, 4));
    EXPECT_TRUE(s.LayersCollide(19, 10));
}

class DefaultMaterialTest : public PhysicsTest {};

TEST_F(DefaultMaterialTest, CollidersWithoutAMaterialUseTheSettingsDefault) {
    auto settings = Physics2DSettings::FromJson(
        nlohmann::json::parse(R"({"defaultMaterial": {"friction": 0.7, "bounciness": 0.25}})"), "test");
    // The settings are put in place before the three boxes are made. Both numbers differ from the
    // project file's 0.4 and 0, so a pass cannot come from those values.
    engine::Physics2D::Setup(settings);
    auto* bare = Box("Bare", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* own = Box("Own", {5.0f, 0.0f}, {1.0f, 1.0f});
    auto* byBody = Box("ByBody", {10.0f, 0.0f}, {1.0f, 1.0f});
    auto material = std::make_shared<engine::PhysicsMaterial2D>();
    // Far from the default of 0.7, so the friction read back tells which source was used.
    material->friction = 0.1f;
    own->GetComponent<engine::BoxCollider2D>()->set_sharedMaterial(
        engine::AssetRef<engine::PhysicsMaterial2D>("Slick", material));
    // Here the material is set on the body and the collider has none of its own. The collider must
    // then report the body's friction, and the settings default comes last.
    byBody->GetComponent<engine::Rigidbody2D>()->set_sharedMaterial(
        engine::AssetRef<engine::PhysicsMaterial2D>("Slick", material));

    const auto* bareCollider = bare->GetComponent<engine::BoxCollider2D>();
    EXPECT_TRUE(bareCollider->usesDefaultMaterial());
    EXPECT_FLOAT_EQ(bareCollider->friction(), 0.7f);
    EXPECT_FLOAT_EQ(bareCollider->bounciness(), 0.25f);
    for (auto* o : {own, byBody}) {
        const auto* collider = o->GetComponent<engine::BoxCollider2D>();
        EXPECT_FALSE(collider->usesDefaultMaterial()) << o->name();
        EXPECT_FLOAT_EQ(collider->friction(), 0.1f) << o->name();
    }
}

class Physics2DDesignerDataTest : public PhysicsTest {};

TEST_F(Physics2DDesignerDataTest, ComponentsAreRegisteredAndReadTheirFields) {
    // Components are looked up by their qualified name as a string, so renaming a class or
    // dropping its registration shows here as a null result.
    for (const char* name : {"engine::Rigidbody2D", "engine::BoxCollider2D", "engine::CircleCollider2D",
                             "engine::PolygonCollider2D", "engine::CapsuleCollider2D", "engine::EdgeCollider2D",
                             "engine::ConstantForce2D"})
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;

    // What the scene loader does: create inside a batch, read the fields, then enable.
    engine::GameObject* o = nullptr;
    {
        // The scope has to close before the checks below: the fields are read while the batch is
        // open, and the components are enabled with those values afterwards.
        engine::BatchScope batch;
        o = Make("Rocket");
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        engine::ReadContext context("Rocket.json");
        // The body's type record says how to read the JSON members into the object. Enums are
        // written by name, so "Kinematic" must come back as the enum value.
        engine::ReadFields(engine::Rigidbody2D::WlRecord(), body,
                           engine::Json::parse(R"({"bodyType": "Kinematic", "mass": 2.5, "angularDrag": 0.5})"),
                           context);
        auto* capsule = o->AddComponent<engine::CapsuleCollider2D>();
        engine::ReadFields(engine::CapsuleCollider2D::WlRecord(), capsule,
                           engine::Json::parse(R"({"isTrigger": true, "size": [2, 0.5], "direction": "Horizontal",
                                                    "offset": [1, 0]})"),
                           context);
    }
    auto* body = o->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.5f);
    auto* capsule = o->GetComponent<engine::CapsuleCollider2D>();
    EXPECT_TRUE(capsule->isTrigger());
    // The size of 2 by 0.5 with offset (1, 0) spans x 0..2. Without the offset the capsule would
    // end at x = 1, so this point shows that size, direction and offset arrived together.
    EXPECT_TRUE(capsule->OverlapPoint({1.9f, 0.0f}));
    EXPECT_EQ(capsule->attachedRigidbody(), body);

    // A designer mass of 0 cannot be simulated: an error naming the object, and 1 instead.
    {
        engine::BatchScope batch;
        auto* broken = Make("Broken");
        auto* b = broken->AddComponent<engine::Rigidbody2D>();
        engine::ReadContext context("Broken.json");
        engine::ReadFields(engine::Rigidbody2D::WlRecord(), b, engine::Json::parse(R"({"mass": 0})"), context);
    }
    // Checked after the batch has closed, so the error counts whether it is raised while reading
    // the field or while enabling the body. The object's path in the message lets a designer find
    // it.
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "/Broken"));
}

}  // namespace
