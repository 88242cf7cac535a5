// The hit contract shared by the three armor kinds, as one table: hit chance, surplus passed on, negative damage,
// the 0.05-s destroy window, and the bot's death stroke. Rolls come from the seeded random source and are replayed
// to know what each shot drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "aircraft/armor/EnemyArmorController.h"
#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/armor/SimpleArmorController.h"
#include "engine/platform/Random.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {
using namespace aircraft_test;
using Game::Fight::Armor::ISimpleArmor;

// Selects which armor component MakeArmor builds and which rules a test expects of it.
enum class Kind { Friend, Bot, Enemy };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Friend: return "friend";
        case Kind::Bot: return "bot";
        case Kind::Enemy: return "enemy";
    }
    return "?";
}

// One shot and its expected result. The other suites in this file reuse the type and read only
// some of the fields, so what a field means depends on the suite: DestroyWindow takes damageLeft
// and goNextArmor as the result of a second shot.
struct HitCase {
    const char* name;
    Kind kind;
    int hp;
    float chance;            // the friend's or bot's hit chance (the enemy has none)
    float deathChance;       // bot only
    float deathStroke;       // bot only
    int damage;
    int seed;
    // Expected, unless the case's chance makes the roll decide (see RollDecides).
    int hpAfter;
    // OnCollide takes the damage by reference and writes back what is left. The bot reports 0 here
    // for any hit, even when the shot was larger than its hit points.
    int damageLeft;
    bool goNextArmor;
    bool destroyed;          // 0.05 s later
    int changeEvents;
};

class HitContract : public AirplaneFixture, public ::testing::WithParamInterface<HitCase> {
public:
    // Builds the armor from JSON, with field names that differ between the kinds, and returns it
    // through the shared interface, so the tests need no cast. The listeners are connected after
    // the step, so changes made during the start are not counted.
    ISimpleArmor* MakeArmor(const HitCase& c) {
        std::string component;
        switch (c.kind) {
            case Kind::Friend:
                component = R"({"type": "Game::Fight::Armor::FriendArmorController", "_health_points": )" +
                            std::to_string(c.hp) + R"(, "_hit_chance": )" + std::to_string(c.chance) +
                            R"(, "_tag_name": "WingLeft"})";
                break;
            case Kind::Bot:
                component = R"({"type": "Game::Fight::Armor::SimpleArmorController", "hp": )" + std::to_string(c.hp) +
                            R"(, "_hitChance": )" + std::to_string(c.chance) + R"(, "_deathChance": )" +
                            std::to_string(c.deathChance) + R"(, "_deathStroke": )" + std::to_string(c.deathStroke) +
                            "}";
                break;
            case Kind::Enemy:
                component = R"({"type": "Game::Fight::Armor::EnemyArmorController", "_health_points": )" +
                            std::to_string(c.hp) + "}";
                break;
        }
        engine::GameObject* object = SpawnJson("Armor", R"({"name": "Armor", "components": [)" + component + "]}");
        Step();  // Start: the bot copies its maximum, the friend its designer hit points
        ISimpleArmor* armor = object->GetComponent<ISimpleArmor>();
        armor->onChangeHP.Connect([this](int hp) { changes.push_back(hp); });
        armor->onDestroy.Connect([this] { ++destroys; });
        return armor;
    }
    std::vector<int> changes;
    int destroys = 0;
};

// The table states the result for a shot that hits. Where the chance lies strictly between 0 and
// 1, the test works out from the replayed rolls whether to keep that result or replace it.
TEST_P(HitContract, OneShot) {
    const HitCase& c = GetParam();
    ISimpleArmor* armor = MakeArmor(c);

    // The source is seeded, two values are read, and it is seeded again so that OnCollide draws
    // the same two. This relies on the armor drawing the hit roll first and the death stroke roll
    // second; another draw before or between them would break the prediction.
    engine::Random::InitState(static_cast<std::uint64_t>(c.seed));
    const float hitRoll = engine::Random::Value();
    const float strokeRoll = engine::Random::Value();
    engine::Random::InitState(static_cast<std::uint64_t>(c.seed));

    int damage = c.damage;
    bool goNextArmor = false;
    armor->OnCollide(damage, goNextArmor);

    int hpAfter = c.hpAfter, damageLeft = c.damageLeft, changeEvents = c.changeEvents;
    bool go = c.goNextArmor, destroyed = c.destroyed;
    // Ground targets have no chance, negative damage is ignored whatever the roll, and chances of
    // exactly 0 and 1 are already settled in the table. Those cases keep their table values.
    if (c.kind != Kind::Enemy && c.damage >= 0 && c.chance > 0.0f && c.chance < 1.0f) {
        // The roll decides: a miss passes the whole shot on untouched.
        if (hitRoll >= c.chance) {
            // A roll equal to the chance counts as a miss. With chance 0.5 a roll of 0.5 or more
            // leaves the 20 hit points, hands all 5 damage on and raises no change.
            hpAfter = c.hp, damageLeft = c.damage, go = true, destroyed = false, changeEvents = 0;
        }
    }
    if (c.kind == Kind::Bot && c.deathChance > 0.0f && c.deathChance < 1.0f && hitRoll < c.chance) {
        // A roll below deathChance leaves the damage as it is; otherwise it is raised to a share
        // of the hit points if that is more. With 100 hit points and a stroke of 0.5, a shot of 1
        // becomes 50; with 10 and 0.05 the share is 0.5, which truncates to 0, so a shot of 4
        // stays 4.
        const int stroked = strokeRoll >= c.deathChance
                                ? std::max(c.damage, static_cast<int>(c.deathStroke * static_cast<float>(c.hp)))
                                : c.damage;
        // The result is held at 0, and reaching 0 is what leads to destruction. Damage left over
        // and the number of changes need no correction, since a bot absorbs every hit and reports
        // it once.
        hpAfter = std::max(0, c.hp - stroked);
        destroyed = hpAfter == 0;
    }
    SCOPED_TRACE(std::string(c.name) + " (" + KindName(c.kind) + ")");
    EXPECT_EQ(armor->Hp(), hpAfter);
    EXPECT_EQ(damage, damageLeft);
    EXPECT_EQ(goNextArmor, go);
    EXPECT_EQ(changes.size(), static_cast<std::size_t>(changeEvents));
    if (changeEvents > 0) {
        EXPECT_EQ(changes.back(), hpAfter);
    }

    // The destruction comes 0.05 s after the kill, not before.
    EXPECT_FALSE(armor->IsDestroyed());
    // Four steps of 0.01 s reach 0.04 s, just short of the delay. The fifth reaches 0.05 s, when
    // the armor must be gone if the shot was fatal and still there if it was not.
    Step(4, 0.01f);
    EXPECT_FALSE(armor->IsDestroyed());
    Step(1, 0.01f);
    EXPECT_EQ(armor->IsDestroyed(), destroyed);
    // The signal is counted apart from the state, so a destruction that is announced twice or not
    // at all fails here.
    EXPECT_EQ(destroys, destroyed ? 1 : 0);
}

// name, kind, hp, chance, deathChance, deathStroke, damage, seed, hpAfter, left, goNext, destroyed, events
INSTANTIATE_TEST_SUITE_P(
    Armors, HitContract,
    ::testing::Values(
        HitCase{"exact kill passes 0 on", Kind::Friend, 20, 1.0f, 0, 0, 20, 1, 0, 0, true, true, 1},
        HitCase{"surplus goes to the next armor", Kind::Friend, 20, 1.0f, 0, 0, 30, 1, 0, 10, true, true, 1},
        HitCase{"absorbed hit stops the shot", Kind::Friend, 20, 1.0f, 0, 0, 5, 1, 15, 0, false, false, 1},
        HitCase{"chance 0 always misses", Kind::Friend, 20, 0.0f, 0, 0, 5, 1, 20, 5, true, false, 0},
        HitCase{"chance 0.5, seed 7", Kind::Friend, 20, 0.5f, 0, 0, 5, 7, 15, 0, false, false, 1},
        HitCase{"chance 0.5, seed 8", Kind::Friend, 20, 0.5f, 0, 0, 5, 8, 15, 0, false, false, 1},
        HitCase{"chance 0.5, seed 9", Kind::Friend, 20, 0.5f, 0, 0, 5, 9, 15, 0, false, false, 1},
        HitCase{"negative damage is ignored", Kind::Friend, 20, 1.0f, 0, 0, -5, 1, 20, -5, false, false, 0},
        HitCase{"bot absorbs a hit", Kind::Bot, 10, 1.0f, 1.0f, 0.05f, 4, 1, 6, 0, false, false, 1},
        HitCase{"bot absorbs even the killing shot", Kind::Bot, 10, 1.0f, 1.0f, 0.05f, 30, 1, 0, 0, false, true, 1},
        HitCase{"bot chance 0 always misses", Kind::Bot, 10, 0.0f, 1.0f, 0.05f, 4, 1, 10, 4, true, false, 0},
        HitCase{"death stroke raises a small hit", Kind::Bot, 100, 1.0f, 0.0f, 0.5f, 1, 1, 50, 0, false, false, 1},
        HitCase{"5 % of 10 truncates to no stroke", Kind::Bot, 10, 1.0f, 0.0f, 0.05f, 3, 1, 7, 0, false, false, 1},
        HitCase{"bot defaults, seed 3", Kind::Bot, 10, 0.4f, 0.5f, 0.05f, 4, 3, 6, 0, false, false, 1},
        HitCase{"bot defaults, seed 4", Kind::Bot, 40, 0.4f, 0.5f, 0.05f, 1, 4, 39, 0, false, false, 1},
        HitCase{"bot negative damage is ignored", Kind::Bot, 10, 1.0f, 1.0f, 0.05f, -5, 1, 10, -5, false, false, 0},
        HitCase{"ground target passes the surplus", Kind::Enemy, 20, 1.0f, 0, 0, 30, 1, 0, 10, true, true, 1},
        HitCase{"ground target absorbs", Kind::Enemy, 20, 1.0f, 0, 0, 5, 1, 15, 0, false, false, 1},
        HitCase{"ground target ignores negative damage", Kind::Enemy, 20, 1.0f, 0, 0, -5, 1, 20, -5, false, false,
                0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::to_string(info.index); });

// A class of its own gives these cases their own table while keeping the helpers and records of
// HitContract.
class DestroyWindow : public HitContract {};

TEST_P(DestroyWindow, HitsAfterTheKillAndBeforeTheDestruction) {
    const HitCase& c = GetParam();
    ISimpleArmor* armor = MakeArmor(c);
    // Damage equal to the hit points kills exactly, so nothing of the first shot is left to
    // confuse the second.
    int damage = c.hp;
    bool go = false;
    armor->OnCollide(damage, go);
    ASSERT_EQ(armor->Hp(), 0);
    // This is 0.02 s after the kill, inside the delay, so the armor is at 0 and can still be hit.
    Step(2, 0.01f);
    ASSERT_FALSE(armor->IsDestroyed());
    // Already at 0 but not destroyed yet: a part and a ground target pass the whole shot on, the bot absorbs.
    damage = 7;
    go = false;
    armor->OnCollide(damage, go);
    EXPECT_EQ(damage, c.damageLeft);
    EXPECT_EQ(go, c.goNextArmor);
    // The second shot cannot lower anything, yet it reports 0 once more, so listeners must accept
    // the same value twice.
    EXPECT_EQ(changes, (std::vector<int>{0, 0}));
    // Together with the two steps above this makes 0.05 s since the first shot. The second shot
    // therefore does not push the destruction back.
    Step(3, 0.01f);
    EXPECT_TRUE(armor->IsDestroyed());
    // Runs well past 0.05 s after the second shot as well, so its own scheduled destruction has
    // come due and must have done nothing.
    Step(10);
    EXPECT_EQ(destroys, 1);  // scheduled twice, destroyed once
    // A direct call on armor already destroyed is also harmless to the count: the signal is raised
    // once in its life.
    armor->Destroy();
    EXPECT_EQ(destroys, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Armors, DestroyWindow,
    ::testing::Values(HitCase{"part", Kind::Friend, 20, 1.0f, 0, 0, 0, 1, 0, 7, true, true, 0},
                      HitCase{"bot", Kind::Bot, 10, 1.0f, 1.0f, 0.05f, 0, 1, 0, 0, false, true, 0},
                      HitCase{"ground target", Kind::Enemy, 20, 1.0f, 0, 0, 0, 1, 0, 7, true, true, 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(KindName(info.param.kind)); });

class DecreaseHpCases : public HitContract {};

// Covers the two ways to take hit points without a shot. DecreaseHp ignores the hit chance and
// raises the change signal; the silent form raises nothing, and its second argument decides
// whether reaching 0 leads to destruction.
TEST_P(DecreaseHpCases, AlwaysLandsAndSilentDecreaseRaisesNothing) {
    HitCase c = GetParam();
    ISimpleArmor* armor = MakeArmor(c);  // chance 0: a shot would always miss
    armor->DecreaseHp(3);
    // With a chance of 0 the 3 points still come off, so a part with 20 is left with 17.
    EXPECT_EQ(armor->Hp(), c.hp - 3);
    EXPECT_EQ(changes, (std::vector<int>{c.hp - 3}));
    // A negative amount must not heal: the hit points stay where they were.
    armor->DecreaseHp(-4);
    EXPECT_EQ(armor->Hp(), c.hp - 3);
    // The chance is back after DecreaseHp: a shot still misses.
    int damage = 2;
    bool go = false;
    if (c.kind != Kind::Enemy) {
        // DecreaseHp must not leave the armor open to every shot, so a normal shot has to miss
        // again and be passed on.
        armor->OnCollide(damage, go);
        EXPECT_TRUE(go);
        EXPECT_EQ(armor->Hp(), c.hp - 3);
    }
    changes.clear();
    // The amount is 3 more than what is left, so the value has to stop at 0 and not go negative.
    armor->DecreaseHpWithoutEvents(c.hp, false);
    EXPECT_EQ(armor->Hp(), 0);
    Step(10);
    if (c.kind == Kind::Enemy) {
        // The ground kind has no silent form: it is a plain hit.
        EXPECT_EQ(changes, (std::vector<int>{0}));
        EXPECT_TRUE(armor->IsDestroyed());
    } else {
        EXPECT_TRUE(changes.empty());
        // With false the armor stays at 0 without being destroyed, even after ten steps.
        EXPECT_FALSE(armor->IsDestroyed());
        // The armor is already at 0, so this call takes nothing more off. The argument true alone
        // makes the destruction follow, still without any change signal.
        armor->DecreaseHpWithoutEvents(1, true);
        Step(3);
        EXPECT_TRUE(armor->IsDestroyed());
        EXPECT_TRUE(changes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Armors, DecreaseHpCases,
    ::testing::Values(HitCase{"part", Kind::Friend, 20, 0.0f, 0, 0, 0, 1, 0, 0, false, false, 0},
                      HitCase{"bot", Kind::Bot, 10, 0.0f, 1.0f, 0.05f, 0, 1, 0, 0, false, false, 0},
                      HitCase{"ground target", Kind::Enemy, 20, 0.0f, 0, 0, 0, 1, 0, 0, false, false, 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(KindName(info.param.kind)); });

}  // namespace

namespace {

// This is a plain test on a parameterized fixture, used for its base class. It must not call
// MakeArmor with GetParam, since no parameter is set here.
TEST_F(HitContract, BotWithDefaultsIgnoresAboutSixtyPercentOfShots) {
    // Only the hit points are given, so the chances are the component's own defaults. These are
    // the values under test.
    engine::GameObject* object = SpawnJson(
        "Bot", R"({"components": [{"type": "Game::Fight::Armor::SimpleArmorController", "hp": 1000000}]})");
    Step();
    auto* bot = object->GetComponent<ISimpleArmor>();
    // The fixed seed makes the count the same on every run, so the limits below cannot fail by
    // chance.
    engine::Random::InitState(2024);
    int missed = 0;
    // No step runs inside the loop, so engine time stands still and a delayed destruction cannot
    // come between the shots.
    for (int shot = 0; shot < 2000; ++shot) {
        int damage = 1;
        bool go = false;
        bot->OnCollide(damage, go);
        // A bot absorbs each shot that hits, even a fatal one, so a shot that goes on to the next
        // armor can only be a miss.
        if (go) ++missed;
    }
    // A hit chance of 0.4 gives about 0.6 * 2000 = 1200 misses. The limits allow 100 either way,
    // over four standard deviations of about 22, so a different seed should also pass while a
    // clearly changed default would not.
    EXPECT_GT(missed, 1100);
    EXPECT_LT(missed, 1300);
}

}  // namespace
