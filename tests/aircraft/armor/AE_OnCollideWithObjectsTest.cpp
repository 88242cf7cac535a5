// The crash sensor: the intensity formula, the choice of the strongest reached stage, each stage at most once and
// none after the critical one, switching off, the live difficulty, which contacts count, the armor's destruction,
// the repair, and the designer errors; and the shipped gear's stages, which mark the gear damaged or broken.
#include "aircraft/armor/AE_OnCollideWithObjects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "aircraft/armor/EnemyArmorController.h"
#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/armor/CrashSources.h"
#include "aircraft/components/GearComponent.h"
#include "aircraft/controllers/MainAirplaneController.h"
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
using Game::Fight::Armor::AE_OnCollideWithObjects;

const char* kStages = R"({"b_disableCollider": false, "dcd": [
    {"delta": 10, "damageTextID": "Scratch"},
    {"delta": 30, "damageTextID": "Dent", "fx_effects": ["Fire"]},
    {"delta": 60, "damageTextID": "Wreck", "fx_effects": ["CrashExplosion"]}]})";

class CrashSensor : public AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        body = airplane->AddComponent<engine::Rigidbody2D>();
        body->set_gravityScale(0.0f);
    }
    /// A sensor on a child of the airplane with a box collider of friction `friction` (none: the default).
    AE_OnCollideWithObjects* Sensor(const std::string& fields, float friction = 0.0f, bool material = true) {
        auto* nose = Make("Nose", airplane);
        nose->transform().set_localPosition({2.0f, 0.0f, 0.0f});
        auto* box = nose->AddComponent<engine::BoxCollider2D>();
        if (material) {
            auto surface = std::make_shared<engine::PhysicsMaterial2D>();
            surface->friction = friction;
            box->set_sharedMaterial(engine::AssetRef<engine::PhysicsMaterial2D>("Surface", surface));
        }
        auto* sensor = nose->AddComponent<AE_OnCollideWithObjects>();
        engine::ReadContext context("test");
        engine::Read(*sensor, engine::Json::parse(fields), context);
        Step();
        return sensor;
    }
    /// A contact with nothing that carries an after-effect, recorded at `sqrSpeed`, weighed late in the frame.
    void Contact(AE_OnCollideWithObjects* sensor, float sqrSpeed) {
        engine::Collision2D collision;
        collision.relativeVelocity = {std::sqrt(sqrSpeed), 0.0f};
        sensor->OnCollisionEnter2D(collision);
        Step();
    }

    engine::Rigidbody2D* body = nullptr;
};

TEST(CrashSensorMath, IntensityTable) {
    struct Case {
        float multiplier, recorded, now, friction, expected;
    };
    for (const Case c : {Case{1.0f, 100.0f, 0.0f, 0.0f, 100.0f}, Case{0.2f, 100.0f, 0.0f, 0.0f, 20.0f},
                         Case{1.0f, 100.0f, 0.0f, 0.4f, 100.0f / 1.4f}, Case{1.0f, 100.0f, 36.0f, 1.0f, 32.0f},
                         Case{1.0f, 36.0f, 100.0f, 0.0f, 64.0f}}) {
        SCOPED_TRACE(testing::Message() << c.recorded << " - " << c.now);
        EXPECT_NEAR(AE_OnCollideWithObjects::Intensity(c.multiplier, c.recorded, c.now, c.friction), c.expected,
                    1e-3f);
    }
}

TEST_F(CrashSensor, TheStrongestReachedStageAppliesOnceAndNothingAfterTheCritical) {
    auto* sensor = Sensor(kStages);
    struct Step {
        float sqrSpeed;
        std::vector<std::string> texts;  // all shown so far
    };
    const Step steps[] = {
        {5.0f, {}},                                  // below the first stage
        {35.0f, {"Dent"}},                           // stage 1
        {40.0f, {"Dent"}},                           // stage 1 again: nothing more
        {15.0f, {"Dent", "Scratch"}},                // stage 0 was not applied yet
        {65.0f, {"Dent", "Scratch", "Wreck"}},       // the critical stage
        {100.0f, {"Dent", "Scratch", "Wreck"}},      // after it: nothing
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.sqrSpeed);
        Contact(sensor, s.sqrSpeed);
        EXPECT_EQ(damageTexts, s.texts);
    }
    EXPECT_TRUE(sensor->IsDestroyed());
    EXPECT_EQ(hub->fx.invoked, (std::vector<Controllers::FX_Types>{Controllers::FX_Types::Fire,
                                                                    Controllers::FX_Types::CrashExplosion}));
    EXPECT_TRUE(sensor->gameObject().activeSelf()) << "b_disableCollider off";

    // A repair makes every stage applicable again.
    EXPECT_TRUE(sensor->ResetState());
    EXPECT_FALSE(sensor->IsDestroyed());
    Contact(sensor, 35.0f);
    EXPECT_EQ(damageTexts.back(), "Dent");
}

TEST_F(CrashSensor, TheFrictionAndTheLiveDifficultyScaleTheContact) {
    LoadProgress();
    auto& difficulty = Settings::MainSettingsManager::GameSettings().playerInfo.difficultyInfo;
    auto* sensor = Sensor(kStages, 0.5f);
    EXPECT_FLOAT_EQ(sensor->ContactMultiplier(), 1.0f);
    Contact(sensor, 44.0f);  // 44 / 1.5 = 29.3: below stage 1
    EXPECT_EQ(damageTexts, std::vector<std::string>{"Scratch"});
    difficulty.SetType(Game::Params::DifficultyType::Easy);
    EXPECT_FLOAT_EQ(sensor->ContactMultiplier(), 0.2f);
    Contact(sensor, 400.0f);  // 0.2 x 400 / 1.5 = 53.3: stage 1, not the critical one
    EXPECT_EQ(damageTexts, (std::vector<std::string>{"Scratch", "Dent"}));
    // A stored level the game does not know counts as Normal, with an error.
    difficulty.SetType(static_cast<Game::Params::DifficultyType>(5));
    EXPECT_FLOAT_EQ(sensor->ContactMultiplier(), 1.0f);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Unknown difficulty 5"));

    // A removed sensor stops following the setting.
    runtime->Destroy(&sensor->gameObject());
    Step();
    difficulty.SetType(Game::Params::DifficultyType::Easy);
}

TEST_F(CrashSensor, AnAppliedStageShowsItsTemplateAndByDefaultSwitchesTheSensorOffUntilARepair) {
    WriteTemplate("FX/Debris", R"({"name": "Debris"})");
    hub->fx.createObjects = true;
    auto* sensor = Sensor(R"({"dcd": [{"delta": 10, "fx_effects": ["Fire"],
                                       "destroyPref": {"PathName": "FX", "obj": "FX/Debris"}}]})");
    Contact(sensor, 20.0f);
    EXPECT_FALSE(sensor->gameObject().activeSelf());
    ASSERT_EQ(hub->fx.created.size(), 1u);
    Step(3);  // the template arrives
    engine::GameObject* debris = airplane->FindChild("Debris");
    ASSERT_NE(debris, nullptr) << "under the sensor's parent";
    EXPECT_NEAR(debris->transform().position().x, 2.0f, 1e-3f);
    EXPECT_FALSE(sensor->GetComponent<engine::Collider2D>()->enabled());

    EXPECT_TRUE(sensor->ResetState());
    Step();
    EXPECT_TRUE(sensor->gameObject().activeSelf());
    EXPECT_TRUE(sensor->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(hub->fx.created[0].Get()) << "its effects are removed";
}

TEST_F(CrashSensor, ContactsWithArmorsThatAnswerFalseDoNotCountOthersDo) {
    enum class Obstacle { Plain, PlayerPart, GroundTarget, GroundTargetSayingNo };
    struct Case {
        const char* what;
        Obstacle kind;
        bool counts;
    };
    const Case cases[] = {
        {"plain ground", Obstacle::Plain, true},
        {"a player part", Obstacle::PlayerPart, false},
        {"a ground target", Obstacle::GroundTarget, true},
        {"a ground target whose flag says no", Obstacle::GroundTargetSayingNo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        damageTexts.clear();
        airplane->transform().set_position({0.0f, 3.0f, 0.0f});
        body->set_velocity({0.0f, -20.0f});
        auto* sensor = Sensor(R"({"b_disableCollider": false, "dcd": [{"delta": 10, "damageTextID": "Hit"}]})");
        auto* obstacle = Make("Obstacle");
        obstacle->transform().set_position({2.0f, 0.0f, 0.0f});
        obstacle->AddComponent<engine::BoxCollider2D>()->set_size({4.0f, 1.0f});
        if (c.kind == Obstacle::PlayerPart) obstacle->AddComponent<Game::Fight::Armor::FriendArmorController>();
        if (c.kind == Obstacle::GroundTarget || c.kind == Obstacle::GroundTargetSayingNo) {
            auto* armor = obstacle->AddComponent<Game::Fight::Armor::EnemyArmorController>();
            engine::ReadContext context("test");
            engine::Read(*armor,
                         engine::Json::parse(c.kind == Obstacle::GroundTarget
                                                 ? R"({"_health_points": 500})"
                                                 : R"({"_health_points": 500, "_effectOnCollisionWithAirplane": false})"),
                         context);
        }
        Advance(0.3f);
        EXPECT_EQ(damageTexts.size(), c.counts ? 1u : 0u);
        runtime->Destroy(obstacle);
        runtime->Destroy(&sensor->gameObject());
        Step();
    }
}

TEST_F(CrashSensor, TheArmorsDestructionShowsTheCriticalStageOnlyWhenNoStageAppliedBefore) {
    auto* fresh = Sensor(kStages);
    fresh->Destroy();
    EXPECT_EQ(damageTexts, std::vector<std::string>{"Wreck"});
    EXPECT_TRUE(fresh->IsDestroyed());
    Contact(fresh, 100.0f);  // contacts are no longer treated
    EXPECT_EQ(damageTexts.size(), 1u);

    damageTexts.clear();
    auto* used = Sensor(kStages);
    Contact(used, 15.0f);
    used->Destroy();
    EXPECT_EQ(damageTexts, std::vector<std::string>{"Scratch"});
    EXPECT_FALSE(used->IsDestroyed());
}

TEST_F(CrashSensor, DesignerErrorsAreReportedAtStartNamingTheSensor) {
    auto* empty = Sensor(R"({"dcd": []})");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "/Airplane/Nose"));
    empty->Destroy();
    Contact(empty, 1000.0f);
    EXPECT_TRUE(damageTexts.empty());
    EXPECT_FALSE(empty->IsDestroyed());

    // Without a material the project's default friction (0.4) weighs the contact, with a warning.
    auto* bare = Sensor(R"({"b_disableCollider": false, "dcd": [{"delta": 10, "damageTextID": "A"},
                                                                 {"delta": 20, "damageTextID": "B"}]})",
                        0.0f, false);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "physics material"));
    Contact(bare, 21.0f);  // 21 / 1.4 = 15
    EXPECT_EQ(damageTexts, std::vector<std::string>{"A"});
}

// The shipped airplanes' gear: a touch-down on it, weighed with the gear's rolling material (friction 0.05), marks
// the gear damaged past the first stage and broken past the second, and reports the airplane with it. A broken gear
// can no longer be moved by the gear button.
class ShippedGear : public AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        LoadProgress();
        UseShippedAssets();
    }
};

TEST_F(ShippedGear, AHardTouchDownDamagesOrBreaksTheGearOfEveryAirplane) {
    using Gear = Game::Airplane::Components::GearComponent;
    using Controllers::AliveStatus;
    using Controllers::MainAirplaneController;
    struct Case {
        const char* name;
        float intensity;  // the contact's weight after the friction
        Gear::GearAliveStatus gear;
        AliveStatus airplane;
        const char* text;  // the damage pop-up, empty for none
    };
    const Case cases[] = {
        {"below the first stage", 110.0f, Gear::GearAliveStatus::Normal, AliveStatus::Ok, ""},
        {"past the first stage", 150.0f, Gear::GearAliveStatus::Damaged, AliveStatus::Damaged, "CrashDamage"},
        {"past the second stage", 260.0f, Gear::GearAliveStatus::Killed, AliveStatus::Crashed, "CrashDestroyed"},
    };
    for (int type = 0; type <= 7; ++type) {
        const std::string name = Settings::EnumName(static_cast<Game::Airplane::Params::AirplaneType>(type));
        for (const Case& c : cases) {
            SCOPED_TRACE(name + ", " + c.name);
            damageTexts.clear();
            buttonTexts.clear();
            Gear::SetAliveStatus(Gear::GearAliveStatus::Normal);  // what each flight starts with
            engine::GameObject* plane = engine::Instantiate(engine::Resources::LoadOrThrow("Airplanes/" + name));
            auto* body = plane->GetComponent<engine::Rigidbody2D>();
            ASSERT_NE(body, nullptr);
            body->set_gravityScale(0.0f);
            Step(2);
            ASSERT_NE(Gear::Instance(), nullptr) << "no gear part";
            auto* sensor = Gear::Instance()->gameObject().GetComponent<AE_OnCollideWithObjects>();
            ASSERT_NE(sensor, nullptr) << "no crash sensor on the gear";
            body->set_velocity({0.0f, 0.0f});
            engine::Collision2D collision;
            collision.relativeVelocity = {0.0f, -std::sqrt(c.intensity * 1.05f)};
            sensor->OnCollisionEnter2D(collision);
            Step(4);  // weighed late in the frame; the stage's template arrives a frame later
            EXPECT_EQ(Gear::AliveStatus(), c.gear);
            ASSERT_NE(MainAirplaneController::Instance(), nullptr);
            EXPECT_EQ(MainAirplaneController::Instance()->GetAliveStatus(), c.airplane);
            EXPECT_EQ(damageTexts, c.text[0] ? std::vector<std::string>{c.text} : std::vector<std::string>{});
            if (c.gear == Gear::GearAliveStatus::Killed) {
                const auto before = Gear::EnableStatus();
                Gear::SetEnableStatus(Gear::ReverseEnableStatus());
                EXPECT_EQ(Gear::EnableStatus(), before);
                EXPECT_EQ(buttonTexts, std::vector<std::string>{"GearUnavailable"});
            }
            runtime->Destroy(plane);
            Step();
        }
    }
}

}  // namespace
