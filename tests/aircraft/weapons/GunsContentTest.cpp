// The guns' content in assets/ working as a flight uses it: a gun part of an airplane wired to the BF109's gun
// upgrade and fired from the fire button, the ground guns and the bot's gun shooting at parts, and the objects they
// create (shot sounds, hit sparks) removing themselves.
#include <gtest/gtest.h>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/weapons/AutoFireController.h"
#include "aircraft/weapons/GunMachineComponent.h"
#include "aircraft/weapons/PairGunMachineComponents.h"
#include <nlohmann/json.hpp>

#include "aircraft/armor/SimpleArmorController.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/FieldCodec.h"
#include "tests/aircraft/weapons/WeaponsFixture.h"

namespace {
using namespace weapons_test;
using Game::Airplane::Weapons::GunMachineComponent;
using Game::Airplane::Weapons::PairGunMachineComponents;

class GunsContent : public WeaponsFixture {
public:
    void SetUp() override {
        WeaponsFixture::SetUp();
        engine::Resources::ClearCache();
        engine::AssetFolder::SetRoot(std::string(WINGLINE_SOURCE_DIR) + "/assets");
        Game::Fight::Armor::ArmorSources::SetHitSparks([](Common::RuntimeResource& resource) {
            resource.SetUp(engine::Resources::Load("RuntimeResources/BulletHit/BulletHit"));
        });
    }
    static int Count(const std::string& name) {
        int count = 0;
        engine::Runtime::Current().ForEachObject([&](engine::GameObject& o) {
            if (o.name() == name && o.activeInHierarchy()) ++count;
        });
        return count;
    }
    /// A target built in code (the templates here are the assets' own): a box on `layer` with an armor of type T.
    template <typename T>
    engine::GameObject* CodeTarget(const std::string& name, glm::vec2 at, int layer, const std::string& fields) {
        engine::GameObject* target = Make(name);
        target->set_layer(layer);
        target->transform().set_position({at.x, at.y, 0.0f});
        target->AddComponent<engine::BoxCollider2D>();
        auto* armor = target->AddComponent<T>();
        engine::ReadContext context("test");
        engine::Read(*armor, engine::Json::parse(fields), context);
        return target;
    }
    /// A part of the player's airplane at `at`, in every lane, hit chance 1.
    engine::GameObject* PlayerPart(glm::vec2 at) {
        return CodeTarget<Game::Fight::Armor::FriendArmorController>(
            "Part", at, 10, R"({"_health_points": 1000, "_layer": [-6,-5,-4,-3,-2,-1,0,1,2,3,4,5,6]})");
    }
};

TEST_F(GunsContent, AMachineGunPartFiresTheFittedLevelFromTheFireButton) {
    LoadProgress(Game::Airplane::Params::AirplaneType::BF109);
    Spawn("Airplanes/Upgrades/BF109", nullptr)->SetParent(nullptr);
    GunMachineComponent* gun = Spawn("Airplanes/Parts/GunMachine")->GetComponent<GunMachineComponent>();
    engine::GameObject* pilot = Make("Pilot", airplane);
    auto* pilotArmor = pilot->AddComponent<Game::Fight::Armor::FriendArmorController>();
    auto* pilotPart = pilot->AddComponent<Game::Airplane::Components::PilotComponent>();
    engine::GameObject* bot = CodeTarget<Game::Fight::Armor::SimpleArmorController>(
        "Bot", {6.0f, 0.0f}, 9, R"({"hp": 1000, "_hitChance": 1, "_deathChance": 1})");
    Step();
    ASSERT_TRUE(gun->UseThisComponent());
    gun->Initialize(*gun->GetComponent<Game::Fight::Armor::FriendArmorController>());
    pilotArmor->SetStartHp(10);
    pilotPart->Initialize(*pilotArmor);
    GunMachineComponent::CreatePairs();
    ASSERT_EQ(PairGunMachineComponents::Instances().Count(), 1u);
    EXPECT_EQ(gun->UpgradeData().Name(), "7.92 mm MG");

    PressFire();
    EXPECT_EQ(Count("Flash"), 1);
    Advance(0.5f);
    EXPECT_LT(bot->GetComponent<Game::Fight::Armor::ISimpleArmor>()->Hp(), 1000);
    EXPECT_GT(Count("Sound"), 0);             // shot-sound copies
    EXPECT_GT(Count("BulletHit"), 0);          // sparks on the bot
    EXPECT_EQ(gun->FireController()->Tracks().Infos().size(), 3u);
    ReleaseFire();
    EXPECT_EQ(Count("Flash"), 0);
    Advance(1.0f);
    EXPECT_EQ(Count("BulletHit"), 0);  // every spark removed itself
    int copies = 0;
    engine::Runtime::Current().ForEachObject([&](engine::GameObject& o) {
        if (o.name() == "Sound" && !o.transform().parent()) ++copies;
    });
    EXPECT_EQ(copies, 0);  // so did every shot sound
}

TEST_F(GunsContent, TheGroundGunsHitAPlayersPartInTheirLanes) {
    for (const char* path : {"Weapons/Guns/GroundMachineGun", "Weapons/Guns/GroundGunTracers"}) {
        SCOPED_TRACE(path);
        engine::GameObject* gun = Spawn(path, nullptr);
        gun->SetParent(nullptr);
        const float angle = glm::radians(gun->transform().eulerAngles().z);
        engine::GameObject* part = PlayerPart({5.0f * std::cos(angle), 5.0f * std::sin(angle)});
        Advance(2.0f);
        const int hp = part->GetComponent<Game::Fight::Armor::ISimpleArmor>()->Hp();
        EXPECT_LT(hp, 1000);
        EXPECT_GT(hp, 900);
        engine::Runtime::Current().DestroyImmediate(gun);
        engine::Runtime::Current().DestroyImmediate(part);
    }
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(GunsContent, TheBotsGunFiresAtAPartInItsCone) {
    engine::GameObject* bot = Make("EnemyBot");
    auto* gun = Spawn("Weapons/Guns/BotGun", bot)->GetComponent<Game::Airplane::Weapons::AutoFireController>();
    engine::GameObject* part = PlayerPart({8.0f, 0.3f});
    Step();
    gun->Initialize();
    Advance(2.0f);
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_LT(part->GetComponent<Game::Fight::Armor::ISimpleArmor>()->Hp(), 1000);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

}  // namespace
