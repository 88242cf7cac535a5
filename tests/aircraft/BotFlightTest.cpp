// The computer-flown airplane templates fly: each holds its height keeper's band, in its own direction, for ten
// minutes of game time without a NaN, and a mirrored enemy climbs to a new height the right way up.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/controllers/EnemyAirplaneController.h"
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "aircraft/flight/FlightParams.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Airplane::Controls::Controllers;

// Runs the shipped bot templates in a fresh runtime for each test and steps game time by hand, so
// minutes of flight pass without waiting for them.
class BotFlightTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetFolder::SetRoot((fs::path(WINGLINE_SOURCE_DIR) / "assets").string());
        // A fixed seed makes the draws from `engine::Random` repeat from run to run, so a failure
        // can be reproduced.
        engine::Random::InitState(17);
    }
    void TearDown() override {
        // The runtime goes first: the bots in it are gone before the templates they were made from
        // leave the cache.
        runtime.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }

    /// Places a bot of the template; `holdTarget` keeps its first target height for good.
    SimpleAirplaneController* Spawn(const std::string& path, SimpleAirplaneTypes type, glm::vec2 at,
                                    bool holdTarget = false) {
        auto prefab = engine::Resources::Load(path);
        EXPECT_TRUE(prefab) << path;
        // EXPECT records a failure but carries on, and ASSERT cannot be used in a function that
        // returns a value, hence the explicit null returns here and below.
        if (!prefab) return nullptr;
        engine::GameObject* bot = engine::Instantiate(prefab);
        auto* controller = bot->GetComponent<SimpleAirplaneController>();
        EXPECT_NE(controller, nullptr) << path;
        if (!controller) return nullptr;
        // Set before `Initialize`, so the long interval is in place when the keeper starts; the
        // tests that hold a target fly for three minutes at most.
        if (holdTarget) controller->heightSaver.t_change = 1e6f;
        controller->Initialize({type, at});
        return controller;
    }

    // Lists the bot templates directly inside the folder, without its subfolders. The iterator
    // gives no fixed order, so a test must not depend on which path comes first.
    static std::vector<std::string> Templates() {
        std::vector<std::string> paths;
        const fs::path folder = fs::path(WINGLINE_SOURCE_DIR) / "assets/resources/Bots";
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            if (name != "Tutor") paths.push_back("Bots/" + name);
        }
        return paths;
    }
};

TEST_F(BotFlightTest, EveryBotTemplateHoldsItsBandInItsDirectionForTenMinutes) {
    const auto paths = Templates();
    // With no templates the loops below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        for (auto type : {SimpleAirplaneTypes::Friend, SimpleAirplaneTypes::Enemy}) {
            SCOPED_TRACE(path + (type == SimpleAirplaneTypes::Friend ? " as a friend" : " as an enemy"));
            // The ratio is not part of the bot, so it is reset for each case to keep one flight
            // from influencing the next.
            Game::Airplane::Params::Air::ResetAttenuateRatio();
            auto* controller = Spawn(path, type, {0.0f, -1.0f});
            ASSERT_NE(controller, nullptr);
            const float low = controller->heightSaver.minHeinght;
            const float high = controller->heightSaver.maxHeinght;
            // Friends fly toward positive x and enemies toward negative x. Multiplying by the sign
            // gives the speed in the bot's own direction: an enemy at -30 counts as 30, and one
            // drifting backwards counts as negative.
            const float sign = type == SimpleAirplaneTypes::Friend ? 1.0f : -1.0f;
            auto* body = controller->GetComponent<engine::Rigidbody2D>();
            ASSERT_NE(body, nullptr);
            // One minute to settle at the first target, then nine more, sampled every second.
            Advance(60.0f);
            // The starting extremes lie far outside any real flight, so the first sample replaces
            // them.
            float lowest = 1e9f, highest = -1e9f, slowest = 1e9f;
            bool finite = true, forward = true;
            for (int second = 0; second < 540; ++second) {
                Advance(1.0f);
                const glm::vec3 p = controller->transform().position();
                const glm::vec2 v = body->velocity();
                // Checked separately because `std::min` and `std::max` keep their first argument
                // when the second is NaN, so the extremes below would hide a broken position.
                finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y);
                forward = forward && v.x * sign > 0.0f;
                lowest = std::min(lowest, p.y);
                highest = std::max(highest, p.y);
                slowest = std::min(slowest, v.x * sign);
            }
            EXPECT_TRUE(finite);
            EXPECT_TRUE(forward);
            EXPECT_GT(slowest, 10.0f);
            // The keeper trims a little off its target; a margin of a tenth of the band covers it.
            const float margin = 0.1f * (high - low);
            // For a band of 100 to 200 the margin is 10, so samples may lie between 90 and 210.
            EXPECT_GE(lowest, low - margin);
            EXPECT_LE(highest, high + margin);
            engine::Runtime::Current().Destroy(&controller->gameObject());
            // The step lets the requested destruction take effect before the next bot is placed at
            // the same spot.
            Step();
        }
    }
}

TEST_F(BotFlightTest, EveryBotTemplateSettlesLevelAtAFixedTarget) {
    for (const auto& path : Templates()) {
        for (auto type : {SimpleAirplaneTypes::Friend, SimpleAirplaneTypes::Enemy}) {
            SCOPED_TRACE(path + (type == SimpleAirplaneTypes::Friend ? " as a friend" : " as an enemy"));
            Game::Airplane::Params::Air::ResetAttenuateRatio();
            // This bot is spawned just to read the template's band, since the middle has to be
            // known before the measured bot is placed. A band of 100 to 200 gives a target of 150.
            auto* probe = Spawn(path, type, {0.0f, 0.0f}, true);
            ASSERT_NE(probe, nullptr);
            const float target = 0.5f * (probe->heightSaver.minHeinght + probe->heightSaver.maxHeinght);
            engine::Runtime::Current().Destroy(&probe->gameObject());
            Step();
            auto* controller = Spawn(path, type, {0.0f, target}, true);
            auto* body = controller->GetComponent<engine::Rigidbody2D>();
            Advance(120.0f);
            float climb = 0.0f, offset = 0.0f;
            // Each pass here is a full second, and the worst climb rate and offset of the minute
            // are kept, so a slow oscillation cannot slip through on a lucky last sample.
            for (int tick = 0; tick < 60; ++tick) {
                Advance(1.0f);
                climb = std::max(climb, std::abs(body->velocity().y));
                offset = std::max(offset, std::abs(controller->transform().position().y - target));
            }
            // Confirms that the starting height became the target and stayed so; otherwise the
            // offset would be measured from the wrong height.
            EXPECT_FLOAT_EQ(controller->heightSaver.lastHeight, target);
            EXPECT_LT(climb, 1.0f);
            EXPECT_LT(offset, 20.0f);
            engine::Runtime::Current().Destroy(&controller->gameObject());
            Step();
        }
    }
}

TEST_F(BotFlightTest, AMirroredEnemyTurnsTowardANewHeightTheRightWayUp) {
    struct Case {
        float from, to;
    };
    // One climb and one descent of 100 units, since turning either way could roll the mirrored
    // airplane over.
    for (const Case c : {Case{120.0f, 220.0f}, Case{220.0f, 120.0f}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Game::Airplane::Params::Air::ResetAttenuateRatio();
        auto* enemy = Spawn("Bots/EnemyFighter", SimpleAirplaneTypes::Enemy, {0.0f, c.from}, true);
        ASSERT_NE(enemy, nullptr);
        auto* body = enemy->GetComponent<engine::Rigidbody2D>();
        Advance(60.0f);
        enemy->heightSaver.SetNewHeight(c.to);
        const float start = enemy->transform().position().y;
        bool upright = true, againstThePlayer = true;
        float nearest = std::abs(start - c.to);
        // 3000 single steps, a minute at 50 steps a second. Checking after each step catches even
        // a brief flip that sampling by the second could miss.
        for (int tick = 0; tick < 60 * 50; ++tick) {
            Step();
            // Mirrored, the airplane's canopy is its local up: it must keep pointing to the sky.
            upright = upright && enemy->transform().up().y > 0.0f;
            againstThePlayer = againstThePlayer && body->velocity().x < 0.0f;
            nearest = std::min(nearest, std::abs(enemy->transform().position().y - c.to));
            // The product is positive when the movement and the wanted change share a sign: 10 up
            // on the climb gives 10 * 100, and 10 down on the descent gives -10 * -100.
            if (tick == 10 * 50) {
                // Within ten seconds it is on its way, the right way.
                EXPECT_GT((enemy->transform().position().y - start) * (c.to - c.from), 0.0f);
            }
        }
        EXPECT_TRUE(upright);
        EXPECT_TRUE(againstThePlayer);
        // Tests the closest approach during the minute, not the final height, so passing through
        // the target and swinging beyond it still counts.
        EXPECT_LT(nearest, 20.0f);
        // The mirroring is a negative x scale, and the manoeuvre must leave it exactly as it was.
        EXPECT_EQ(enemy->transform().localScale().x, -1.0f);
        engine::Runtime::Current().Destroy(&enemy->gameObject());
        Step();
    }
}

}  // namespace
