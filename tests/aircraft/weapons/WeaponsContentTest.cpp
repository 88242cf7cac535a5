// What the weapons content in assets/ must hold for the classes to work together, and two chains run on it: a
// flak gun's shell bursting at a player part, and a dropped bomb destroying a ground target.
// - flak shells are authored with z scale 2 (so they fly at the ordered angle) and burst into explosion areas;
// - the bomb controller holds a bomb and a burst for every bomb kind, the bombs tagged "Bomb" with their area;
// - every explosion area is a circle trigger on a dynamic body without gravity (so it sees static targets) and
//   has a lifetime; every burst, sound and muzzle effect removes itself;
// - ground targets sit on the enemy side's layer with a kind and a kill score; a flak gun is not turned (an order's
//   angle is measured from the gun's x axis, the shell flies from the world's); water is on layer 4;
// - every tag an object carries is one of the project's tags.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "aircraft/armor/EnemyArmorController.h"
#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/weapons/AntiaircraftGunController.h"
#include "aircraft/weapons/AntiaircraftMissileController.h"
#include "aircraft/weapons/BombBase.h"
#include "aircraft/weapons/BombController.h"
#include "aircraft/weapons/BombDmgController.h"
#include "aircraft/weapons/ITakeAim.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/scene/AssetFolder.h"
#include "foundation/common/SelfDestroyBehaviour.h"
#include "tests/aircraft/weapons/OrdnanceFixture.h"

namespace aircraft_test {
namespace {

namespace fs = std::filesystem;
using namespace Game::Airplane::Weapons;

fs::path Assets() { return fs::path(WINGLINE_SOURCE_DIR) / "assets"; }

class WeaponsContent : public OrdnanceFixture {
public:
    void SetUp() override {
        OrdnanceFixture::SetUp();
        engine::AssetFolder::SetRoot(Assets().string());
        engine::Resources::ClearCache();
    }
    static std::vector<std::string> Templates(const std::string& folder) {
        std::vector<std::string> paths;
        const fs::path resources = Assets() / "resources";
        for (const auto& entry : fs::recursive_directory_iterator(resources / folder))
            if (entry.path().extension() == ".json")
                paths.push_back(fs::relative(entry.path(), resources).replace_extension().generic_string());
        return paths;
    }
    static void CheckArea(const BombDmgController& area, const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_GT(area.lifetime, 0.0f);
        EXPECT_GT(area.m_maxDMG, 0);
        const auto* circle = area.GetComponent<engine::CircleCollider2D>();
        ASSERT_NE(circle, nullptr);
        EXPECT_TRUE(circle->isTrigger());
        const auto* body = area.GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
        EXPECT_EQ(body->gravityScale(), 0.0f);
        EXPECT_FALSE(area.gameObject().activeSelf()) << "switched on by its burst";
    }
};

TEST_F(WeaponsContent, ShellsBombsAreasTargetsWaterAndTagsKeepTheRules) {
    for (const auto& path : Templates("RuntimeResources/Missile")) {
        SCOPED_TRACE(path);
        auto shell = engine::Resources::Load(path);
        ASSERT_TRUE(shell);
        EXPECT_FLOAT_EQ(shell->root().transform().localScale().z, 2.0f);
        const auto* controller = shell->root().GetComponent<AntiaircraftMissileController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_FALSE(controller->hits.empty());
        for (const auto& hit : controller->hits) {
            ASSERT_TRUE(hit.Get());
            const auto* area = hit->GetComponent<BombDmgController>();
            ASSERT_NE(area, nullptr);
            CheckArea(*area, path);
        }
    }

    auto bombs = engine::Resources::Load("Weapons/BombController");
    ASSERT_TRUE(bombs);
    const auto* controller = bombs->root().GetComponent<BombController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->bombs.size(), 6u);  // one per BombTypes, in its order
    ASSERT_EQ(controller->bombExplosions.size(), 6u);
    ASSERT_TRUE(controller->rocketInstance.Get());
    for (std::size_t kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        const engine::GameObject* bomb = controller->bombs[kind].Get();
        ASSERT_NE(bomb, nullptr);
        EXPECT_TRUE(bomb->CompareTag("Bomb"));
        const auto* base = bomb->GetComponent<BombBase>();
        ASSERT_NE(base, nullptr);
        ASSERT_TRUE(base->dmg_collider.Get());
        CheckArea(*base->dmg_collider->GetComponent<BombDmgController>(), bomb->name());
        const engine::GameObject* burst = controller->bombExplosions[kind].Get();
        ASSERT_NE(burst, nullptr);
        ASSERT_NE(burst->GetComponent<Common::SelfDestroyBehaviour>(), nullptr);
        EXPECT_GT(burst->GetComponent<Common::SelfDestroyBehaviour>()->t_delay, 0.0f);
    }
    EXPECT_TRUE(controller->rocketInstance->CompareTag("Bomb"));
    EXPECT_EQ(controller->nuclearUpgrade.m_type, BombTypes::Nuclear);

    for (const auto& path : Templates("Weapons/Flak")) {
        auto effect = engine::Resources::Load(path);
        const auto* removal = effect->root().GetComponent<Common::SelfDestroyBehaviour>();
        ASSERT_NE(removal, nullptr) << path;
        EXPECT_GT(removal->t_delay, 0.0f) << path;
    }
    for (const auto& path : Templates("Targets")) {
        SCOPED_TRACE(path);
        auto target = engine::Resources::Load(path);
        EXPECT_EQ(target->root().layer(), 9);
        const auto* armor = target->root().GetComponent<Game::Fight::Armor::EnemyArmorController>();
        ASSERT_NE(armor, nullptr);
        EXPECT_NE(armor->EnemyTag(), ::Game::Params::EnemyTags::Null);
        EXPECT_GE(armor->KillScore(), 0);
        EXPECT_GT(armor->Hp(), 0);
        if (const auto* gun = target->root().GetComponent<AntiaircraftGunController>()) {
            EXPECT_NE(target->root().FindChild("Pivot"), nullptr);
            EXPECT_NEAR(target->root().transform().eulerAngles().z, 0.0f, 1e-3f);
            EXPECT_FALSE(gun->missileName.empty());
            if (gun->_b_trackTarget) {
                EXPECT_NE(target->root().GetComponent<ITakeAim>(), nullptr) << "a tracking gun needs its provider";
            }
        }
    }
    EXPECT_EQ(engine::Resources::Load("Environment/Water")->root().layer(), 4);

    // Tags: every object in every template and scene carries a known one (or none).
    std::ifstream tagsFile(Assets() / "settings" / "Tags.json");
    const auto tags = nlohmann::json::parse(tagsFile)["tags"].get<std::set<std::string>>();
    EXPECT_EQ(tags, (std::set<std::string>{"airplane", "additional_airplane", "Bomb"}));
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                            const std::string& file) {
        if (node.is_object()) {
            if (auto it = node.find("tag"); it != node.end() && it->is_string() && !it->get<std::string>().empty()) {
                EXPECT_TRUE(tags.count(it->get<std::string>())) << file << ": tag " << *it;
            }
            for (const auto& [key, value] : node.items()) walk(value, file);
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value, file);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(Assets()))
        if (entry.path().extension() == ".json" && entry.path().parent_path().filename() != "data") {
            std::ifstream in(entry.path());
            walk(nlohmann::json::parse(in), entry.path().string());
        }
}

TEST_F(WeaponsContent, AFlakShellBurstsAtAPlayerPartAndDamagesIt) {
    WeaponSources::SetMissiles([](Common::RuntimeResource& resource) {
        resource.SetUp(engine::Resources::Load("RuntimeResources/Missile/" + resource.ObjectName));
    });
    engine::GameObject* gun = engine::Instantiate(engine::Resources::Load("Targets/FlakGun"));
    ASSERT_NE(gun, nullptr);
    const auto* controller = gun->GetComponent<AntiaircraftGunController>();
    // The burst lands between 45 and 48 units out, at 76 to 80 degrees: a wide part there is caught by the area.
    auto* wing = Make("Wing", airplane);
    wing->set_layer(10);
    const float angle = glm::radians(controller->baseAngle + 3.0f);
    const float distance = controller->_shooting_distance + 1.5f;
    airplane->transform().set_position({distance * std::cos(angle), distance * std::sin(angle), 0.0f});
    wing->AddComponent<engine::BoxCollider2D>()->set_size({5.0f, 5.0f});
    auto* armor = wing->AddComponent<Game::Fight::Armor::FriendArmorController>();
    Fields(*armor, R"({"_health_points": 100})");
    Advance(0.6f);  // the first shell leaves 0.5 s after the gun starts
    Advance(1.2f);  // and bursts under a second later
    EXPECT_LT(armor->Hp(), 100);
    EXPECT_EQ(unlocked, std::vector<Settings::Game::Models::AchievementTypes>{
                            Settings::Game::Models::AchievementTypes::LuckyOne});
}

TEST_F(WeaponsContent, ADroppedBombDestroysTheGroundTargetBelow) {
    Pilot();
    engine::GameObject* holder = engine::Instantiate(engine::Resources::Load("Weapons/BombController"));
    auto* controller = holder->GetComponent<BombController>();
    controller->SetUp(std::make_shared<Game::Airplane::Upgrades::BombUpgradeDataClass>(BombTypes::_100, 1));
    auto* ground = Make("Ground");
    ground->transform().set_position({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider2D>()->set_size({100.0f, 1.0f});
    engine::GameObject* radar = engine::Instantiate(engine::Resources::Load("Targets/Radar"));
    radar->transform().set_position({1.0f, 1.0f, 0.0f});
    auto* target = radar->GetComponent<Game::Fight::Armor::EnemyArmorController>();
    airplane->transform().set_position({0.0f, 8.0f, 0.0f});
    body->set_bodyType(engine::RigidbodyType2D::Kinematic);
    Step();
    controller->CreateBomb();
    Advance(3.0f);
    EXPECT_TRUE(target->IsDestroyed());
    EXPECT_EQ(scores, (std::vector<std::pair<::Game::Params::EnemyTags, std::int32_t>>{
                          {::Game::Params::EnemyTags::Device, target->KillScore()}}));
}

}  // namespace
}  // namespace aircraft_test
