/*
 * Checks how a resource request is filled from the controller's lists of templates, which are
 * sorted by kind. The fixture gives it one list for hit sparks and one for missiles, and the tests
 * ask either through the armor and weapon sources or directly. A name picks a template from the
 * list, the first one is the fallback, and a kind with nothing to offer is an error.
 */
#include "gameplay/scenario/RuntimeResourcesController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "aircraft/armor/ArmorSources.h"
#include "aircraft/weapons/WeaponSources.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Scenario::RuntimeResourcesController;
using Game::Scenario::RuntimeResourceType;
using Game::Scenario::TypedRuntimeResources;

constexpr const char* kSpark = "RuntimeResources/BulletHit/BulletHit";
constexpr const char* kShell = "RuntimeResources/Missile/FlakShell";

class RuntimeResourcesControllerTest : public ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        resources = Make("Services")->AddComponent<RuntimeResourcesController>();
        // The missile list starts with the spark on purpose: a fallback then yields kSpark and a
        // match by name yields kShell, so the two outcomes cannot be confused.
        resources->typedResources = {
            TypedRuntimeResources{RuntimeResourceType::BulletHit, {engine::TemplateRef(kSpark)}},
            TypedRuntimeResources{RuntimeResourceType::Missile,
                                  {engine::TemplateRef(kSpark), engine::TemplateRef(kShell)}},
        };
    }
    // An unset resource gives an empty path instead of being dereferenced.
    static std::string PathOf(const Common::RuntimeResource& resource) {
        return resource.Resource ? resource.Resource->path() : "";
    }
    RuntimeResourcesController* resources = nullptr;
};

TEST_F(RuntimeResourcesControllerTest, ArmorsGetTheFirstHitSparkAndGunsTheirNamedMissileOrTheFirst) {
    Common::RuntimeResource spark;
    spark.ObjectName = "FlakShell";  // ignored: an armor takes the first
    Game::Fight::Armor::ArmorSources::SetUpHitSpark(spark);
    EXPECT_EQ(PathOf(spark), kSpark);

    struct Case {
        std::string name;
        std::string path;
    };
    // FlakShell matches the last part of the second path. An unknown name and an empty one both
    // end at the first entry, kSpark.
    for (const auto& c : {Case{"FlakShell", kShell}, Case{"BulletHit", kSpark}, Case{"NoSuchObject", kSpark},
                          Case{"", kSpark}}) {
        Common::RuntimeResource missile;
        missile.ObjectName = c.name;
        Game::Airplane::Weapons::WeaponSources::SetUpMissile(missile);
        EXPECT_EQ(PathOf(missile), c.path) << c.name;
    }
}

TEST_F(RuntimeResourcesControllerTest, AKindWithoutTemplatesIsTheMissingEntrysErrorNeverARead) {
    struct Case {
        std::vector<TypedRuntimeResources> entries;
    };
    // One case has no Missile entry at all, the other has one with an empty list. Both must end in
    // the same error.
    const std::vector<Case> cases = {
        {{TypedRuntimeResources{RuntimeResourceType::BulletHit, {engine::TemplateRef(kSpark)}}}},
        {{TypedRuntimeResources{RuntimeResourceType::Missile, {}}}},
    };
    for (const auto& c : cases) {
        resources->typedResources = c.entries;
        Common::RuntimeResource resource;
        try {
            resources->SetUpByName(resource, RuntimeResourceType::Missile);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "There's no typedResource settings with Type \"Missile\"");
        }
        // The request must stay unset after the error, so no half-filled resource reaches the
        // caller.
        EXPECT_FALSE(resource.Resource);
    }
}

}  // namespace
