/*
 * Runs the kill achievement components against enemy armor, first with the fixture's managers and
 * then with shipped targets. A component waits for the achievements manager, keeps the types that
 * are still locked and listens to its armor's events; when one fires, those types are unlocked and
 * their keys reach the game service, where the tests read them. Components start and go away over
 * frames, so a test steps the runtime between attaching, raising an event and checking the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "aircraft/achievements/BaseKillFlatAchievement.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/JsonFile.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/common/AchievementsData.h"
#include "services/game_service/GpgsManager.h"
#include "tests/services/achievements/AchievementsFixture.h"
#include "tests/services/game_service/ServiceFixture.h"

namespace {

using Game::Achievements::AnyWayKillFlatAchievement;
using Game::Achievements::ContactKillFlatAchievement;
using Game::Fight::Armor::EnemyArmorController;
using Services::Achievements::AchievementsManager;
using Settings::Game::Models::AchievementTypes;

class KillAchievementTest : public services_test::AchievementsFixture {
protected:
    EnemyArmorController* MakeEnemy() {
        auto* enemy = Make("Enemy");
        return enemy->AddComponent<EnemyArmorController>();
    }
    // The list is filled after AddComponent returns, so Attach has to come before the Step in
    // which the component first reads it. The result is a Ref because that turns false once the
    // component is destroyed, where a plain pointer would dangle.
    template <typename T>
    engine::Ref<T> Attach(EnemyArmorController& armor, std::vector<AchievementTypes> types) {
        auto* component = armor.gameObject().AddComponent<T>();
        component->achievementTypes = std::move(types);
        return engine::Ref<T>(component);
    }
};

TEST_F(KillAchievementTest, WithEverythingAlreadyUnlockedItSubscribesNothingAndGoesAfterATenthOfASecond) {
    StartManagers();
    AchievementsManager::Unlock(AchievementTypes::Kamikaze);
    auto* armor = MakeEnemy();
    // Counted before the component exists, so handlers already connected are part of the baseline
    // and a single extra one would show.
    const auto subscribers = achievements->onAchievementUnlocked.Count();
    const auto component = Attach<AnyWayKillFlatAchievement>(*armor, {AchievementTypes::Kamikaze});
    Step(2);
    EXPECT_TRUE(component);
    EXPECT_TRUE(component->achievementTypes.empty());
    EXPECT_EQ(armor->onDestroy.Count(), 0u);
    EXPECT_EQ(achievements->onAchievementUnlocked.Count(), subscribers);
    Advance(0.1f);
    EXPECT_FALSE(component);
}

// The contact event comes before the destruction event: the contact component unlocks its types first, the
// any-way component drops those and unlocks only what is still locked; both go, and nothing is heard twice.
TEST_F(KillAchievementTest, AContactKillUnlocksTheContactTypesFirstAndTheRestOnce) {
    StartManagers();
    auto* armor = MakeEnemy();
    const auto contact = Attach<ContactKillFlatAchievement>(*armor, {AchievementTypes::Kamikaze});
    const auto anyWay = Attach<AnyWayKillFlatAchievement>(
        *armor, {AchievementTypes::Kamikaze, AchievementTypes::CropperHater, AchievementTypes::Skittle});
    Step(2);
    EXPECT_EQ(anyWay->achievementTypes,
              (std::vector<AchievementTypes>{AchievementTypes::Kamikaze, AchievementTypes::CropperHater}))
        << "only the locked types, in the locked list's order (Skittle is not a designer entry)";
    // Raised by hand and ahead of Destroy: with the order turned round, the any-way component
    // would still hold Kamikaze and unlock both types itself.
    armor->onContactDestroy();
    armor->Destroy();
    EXPECT_EQ(gameService->unlocked, (std::vector<std::string>{"kami", "crop"}));
    Step();
    EXPECT_FALSE(contact);
    EXPECT_FALSE(anyWay);
    EXPECT_EQ(armor->onDestroy.Count(), 0u);
    EXPECT_EQ(armor->onContactDestroy.Count(), 0u);
}

TEST_F(KillAchievementTest, ItWaitsForTheManagerAndGoesOnceItsTypesWereUnlockedElsewhere) {
    MakeManagers();
    auto* armor = MakeEnemy();
    const auto component = Attach<AnyWayKillFlatAchievement>(*armor, {AchievementTypes::CropperHater});
    Step(5);
    EXPECT_EQ(armor->onDestroy.Count(), 0u) << "not before the manager is ready";
    // Counted before Initialize, which adds the manager's two handlers. With a baseline of n, the
    // final n + 2 shows that the component left no handler behind; n + 3 would mean one had
    // stayed.
    const auto subscribers = achievements->onAchievementUnlocked.Count();
    achievements->Initialize();
    Step(2);
    EXPECT_EQ(armor->onDestroy.Count(), 1u);
    AchievementsManager::Unlock(AchievementTypes::CropperHater);
    Step();
    EXPECT_FALSE(component);
    EXPECT_EQ(armor->onDestroy.Count(), 0u);
    EXPECT_EQ(achievements->onAchievementUnlocked.Count(), subscribers + 2u) << "the manager's own two handlers";
}

// The shipped civilian carries a contact component: an airplane that runs it down unlocks Skittle.
TEST_F(KillAchievementTest, AnAirplaneRunningDownTheShippedCivilianUnlocksSkittle) {
    auto designer = Designer();
    // The fixture's list has no Skittle entry, so it is added before the managers receive the
    // list. The second field is the key the service hears.
    designer->flatAchievements.push_back({AchievementTypes::Skittle, "skittle"});
    MakeManagers(designer);
    achievements->Initialize();
    auto original = engine::Resources::Load("Targets/Civilian");
    ASSERT_TRUE(original);
    auto* civilian = engine::Instantiate(original, nullptr);
    ASSERT_NE(civilian, nullptr);
    Step(2);
    auto* plane = Make("Rammer");
    plane->set_tag("airplane");
    plane->transform().set_position({-1.5f, 0.0f, 0.0f});
    auto* body = plane->AddComponent<engine::Rigidbody2D>();
    body->set_gravityScale(0.0f);
    plane->AddComponent<engine::BoxCollider2D>();
    // At 10 units a second for half a second the plane can travel 5 units, from x = -1.5 to 3.5,
    // and so crosses the origin; with gravity off it stays level.
    body->set_velocity({10.0f, 0.0f});
    Advance(0.5f);
    EXPECT_EQ(gameService->unlocked, (std::vector<std::string>{"skittle"}));
}

// The shipped tractor, shot to pieces in a run signed in to the local game service: CropperHater reaches the
// service's stored unlocks under the designer list's key.
class ShippedTractorTest : public services_test::ServiceFixture {};

TEST_F(ShippedTractorTest, ShootingItToPiecesUnlocksCropperHaterInTheLocalGameService) {
    auto* settings = MakeLoadedManager();
    // Answers a cloud load at once by running its handler, if there is one. Connected before
    // GpgsManager initializes, so a response raised from there on is heard.
    settings->onCloudLoadResponse.Connect([](const Settings::CloudLoadResponseArgs& args) {
        if (args.Handler) args.Handler();
    });
    auto* achievements = Make("AchievementsManager")->AddComponent<AchievementsManager>();
    achievements->achievementsData = engine::DataAssets::Load<Data::AchievementsData>("AchievementsData");
    achievements->Initialize();
    Make("Gpgs")->AddComponent<Services::GameService::GpgsManager>()->Initialize();
    Step(10);
    // Without this check the stored list could be empty merely because the service had not synced.
    ASSERT_TRUE(Services::GameService::GpgsManager::CloudSavesSynced());

    auto* tractor = engine::Instantiate(engine::Resources::Load("Targets/Tractor"), nullptr);
    ASSERT_NE(tractor, nullptr);
    Step(2);
    auto* armor = tractor->GetComponent<EnemyArmorController>();
    ASSERT_NE(armor, nullptr);
    // Reads the file anew on each call. A missing file and a file without the key both give an
    // empty array, so "nothing unlocked yet" compares equal to [].
    const auto unlocked = [this] {
        nlohmann::json stored = nlohmann::json::object();
        std::string text;
        if (engine::ReadTextFile((folder / "achievements.json").string(), text)) engine::ParseJsonText(text, stored);
        return stored.value("unlocked", nlohmann::json::array());
    };
    ASSERT_EQ(armor->Hp(), 20);
    // Takes 19 of the 20 hit points, so the tractor is left with 1 and the single point taken
    // later is the one that destroys it.
    armor->DecreaseHp(armor->Hp() - 1);
    Advance(0.2f);
    EXPECT_FALSE(armor->IsDestroyed());
    EXPECT_EQ(unlocked(), nlohmann::json::array()) << "a damaged tractor unlocks nothing";

    armor->DecreaseHp(1);
    Advance(0.2f);
    EXPECT_TRUE(armor->IsDestroyed());
    EXPECT_EQ(unlocked(), nlohmann::json::array({"achievement_cropper_hater"}));
}

}  // namespace
