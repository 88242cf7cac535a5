// The water sensor: one touch of water kills the pilot, locks every engine, unlocks Swimmer and shows the
// template; it never fires again in that flight, and a repair switches it on without rearming it. Every airplane
// of the assets carries one that the shipped water reaches through the project's layer matrix.
#include "aircraft/armor/DamageEffectOnTriggerWithWater.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/PilotComponent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/settings/GameEnums.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {
using namespace aircraft_test;
using Game::Airplane::Components::EngineComponent;
using Game::Airplane::Components::PilotComponent;
using Game::Fight::Armor::DamageEffectOnTriggerWithWater;
using Settings::Game::Models::AchievementTypes;

// Builds the least airplane the sensor can act on: a body, a pilot with its armor, two engines and
// a hull that carries the sensor. Unlocked achievements are recorded instead of reaching a real
// receiver.
class WaterSensor : public AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        Game::Airplane::Components::PartSources::SetAchievementUnlock(
            [this](AchievementTypes type) { unlocked.push_back(type); });
        body = airplane->AddComponent<engine::Rigidbody2D>();
        // Without gravity the airplane stays where it is, so the only contacts are those with the
        // colliders a test places.
        body->set_gravityScale(0.0f);
        engine::ReadContext context("test");
        auto* pilotObject = Make("Pilot", airplane);
        auto* armor = pilotObject->AddComponent<Game::Fight::Armor::FriendArmorController>();
        engine::Read(*armor, engine::Json::parse(R"({"_health_points": 10})"), context);
        auto* pilot = pilotObject->AddComponent<PilotComponent>();
        engine::Read(*pilot, engine::Json::parse(R"({"_component_tag": "Pilot"})"), context);
        // The pilot is tied to the armor on its own object, which therefore has to be added and
        // given its hit points first.
        pilot->Initialize(*armor);
        for (const char* tag : {"Engine0", "Engine1"}) {
            auto* engineObject = Make(tag, airplane);
            engineObject->AddComponent<Game::Fight::Armor::FriendArmorController>();
            auto* part = engineObject->AddComponent<EngineComponent>();
            engine::Read(*part, engine::Json::parse(std::string(R"({"_component_tag": ")") + tag + "\"}"),
                         context);
            part->set_enabled(false);  // registered, without the propeller its start pairs with
        }
        WriteTemplate("FX/Splash", R"({"name": "Splash"})");
        auto* hull = Make("Hull", airplane);
        // The hull is a trigger, so an overlap is reported to the sensor without the solver
        // pushing the bodies apart.
        hull->AddComponent<engine::BoxCollider2D>()->set_isTrigger(true);
        sensor = hull->AddComponent<DamageEffectOnTriggerWithWater>();
        // The position in TransformInfo is far from the hull on purpose: finding the splash at (7,
        // -1, 0) later shows that the template's own placement was used and not the sensor's.
        engine::Read(*sensor,
                     engine::Json::parse(R"({"destroyPref": {"PathName": "FX", "obj": "FX/Splash",
                                                             "TransformInfo": {"position": [7, -1, 0]}}})"),
                     context);
        // One step lets the new components start before a test places anything near them.
        Step();
    }
    // Makes a box two units wide on layer 4, centred on x at height 0. With x = 0.5 it spans -0.5
    // to 1.5 and so covers the origin.
    engine::GameObject* Water(float x) {
        auto* water = Make("Water");
        water->set_layer(4);
        water->transform().set_position({x, 0.0f, 0.0f});
        water->AddComponent<engine::BoxCollider2D>()->set_size({2.0f, 2.0f});
        return water;
    }

    engine::Rigidbody2D* body = nullptr;
    DamageEffectOnTriggerWithWater* sensor = nullptr;
    std::vector<AchievementTypes> unlocked;
};

TEST_F(WaterSensor, TouchingWaterOnceEndsTheFlightAndTheContactStaysSpent) {
    // SetUp gives the hull no layer, so the value 4 comes from the sensor itself. It has to match
    // the layer that Water uses.
    EXPECT_EQ(sensor->gameObject().layer(), 4);
    EXPECT_TRUE(sensor->EffectOnCollisionWithAirplane());
    auto* ground = Make("Ground");  // something else first: nothing
    ground->AddComponent<engine::BoxCollider2D>()->set_size({2.0f, 2.0f});
    Step(2);
    EXPECT_TRUE(PilotComponent::IsAlive());
    // The ground is removed and a step is run, so that the contact tested next is with water
    // alone.
    runtime->Destroy(ground);
    Step();

    Water(0.5f);
    Step(2);
    EXPECT_TRUE(sensor->IsDestroyed());
    EXPECT_FALSE(PilotComponent::IsAlive());
    for (auto* part : EngineComponent::Instances().Items()) EXPECT_TRUE(part->ThrustForceLocked());
    // The loop above would also pass on an empty list. The count proves that both engines were
    // there to be locked.
    EXPECT_EQ(EngineComponent::Instances().Count(), 2u);
    EXPECT_EQ(unlocked, std::vector<AchievementTypes>{AchievementTypes::Swimmer});
    // Firing switches the sensor's own object off, which is what ResetState has to undo further
    // down.
    EXPECT_FALSE(sensor->gameObject().activeSelf());
    // The template is not shown within the step of the contact, so a few more steps are run before
    // the search for it.
    Step(3);
    engine::GameObject* splash = engine::GameObject::Find("Splash");
    ASSERT_NE(splash, nullptr);
    // The splash has no parent, so it does not move with the airplane and its position is a plain
    // world position.
    EXPECT_EQ(splash->parent(), nullptr);
    EXPECT_EQ(splash->transform().position(), glm::vec3(7.0f, -1.0f, 0.0f));

    // The repair switches the sensor on; the water contact does not come back.
    EXPECT_TRUE(sensor->ResetState());
    EXPECT_FALSE(sensor->IsDestroyed());
    EXPECT_TRUE(sensor->gameObject().activeSelf());
    // A second body of water is added because the first may no longer give a new contact. The
    // flight's one contact is spent, so even this fresh overlap must leave the sensor unfired and
    // the achievement count at 1.
    Water(0.0f);
    Step(3);
    EXPECT_FALSE(sensor->IsDestroyed());
    EXPECT_EQ(unlocked.size(), 1u);
}

// The shipped airplanes in the shipped water, under the project's layer matrix (water meets only layer 4).
class ShippedWater : public AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        LoadProgress();
        UseShippedAssets();
        Game::Airplane::Components::PartSources::SetAchievementUnlock(
            [this](AchievementTypes type) { unlocked.push_back(type); });
    }
    std::vector<AchievementTypes> unlocked;
};

TEST_F(ShippedWater, EveryAirplaneThatTouchesTheWaterEndsItsFlight) {
    // The numbers 0 to 7 are cast to the airplane type, and the name of each value is also the
    // name of its asset. A new type beyond 7 is not covered until this bound is raised.
    for (int type = 0; type <= 7; ++type) {
        const std::string name = Settings::EnumName(static_cast<Game::Airplane::Params::AirplaneType>(type));
        SCOPED_TRACE(name);
        // The list is emptied for each airplane, since the check below wants exactly one Swimmer
        // and not the sum of the flights so far.
        unlocked.clear();
        engine::GameObject* water = engine::Instantiate(engine::Resources::LoadOrThrow("Environment/Water"));
        water->transform().set_position({0.0f, 0.0f, 0.0f});
        engine::GameObject* airplane = engine::Instantiate(engine::Resources::LoadOrThrow("Airplanes/" + name));
        airplane->transform().set_position({0.0f, -1.0f, 0.0f});  // the water's surface is at y 0
        Step(3);
        // The argument true includes inactive objects. A sensor that has fired has switched its
        // object off, so a search of active objects alone would miss it.
        const auto sensors = airplane->GetComponentsInChildren<DamageEffectOnTriggerWithWater>(true);
        ASSERT_EQ(sensors.size(), 1u);
        EXPECT_TRUE(sensors[0]->IsDestroyed());
        EXPECT_EQ(unlocked, std::vector<AchievementTypes>{AchievementTypes::Swimmer});
        runtime->Destroy(airplane);
        runtime->Destroy(water);
        // This step completes both removals before the next pair is created, so no airplane meets
        // the water of the round before.
        Step();
    }
}

}  // namespace
