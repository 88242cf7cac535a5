/*
 * Checks a shooter's pool of tracer lines from creation to switch-off, reading the state of each
 * entry directly. Pool builds the lines under a new shooter, and they start switched off, so the
 * tests that fire call ActivateAll first. A shot goes in through SetPositions with its own time,
 * which later decides both which line is reused and when DeactivateReady clears it.
 */
#include "aircraft/weapons/TrackRenderer.h"

#include <gtest/gtest.h>

#include "tests/aircraft/weapons/WeaponsFixture.h"

namespace {
using Game::Airplane::Weapons::TrackRenderer;

class TrackRendererTest : public weapons_test::WeaponsFixture {
public:
    // Each call replaces `shooter`, so child counts taken afterwards concern the newest pool only.
    TrackRenderer Pool(int size) {
        TrackRenderer pool;
        pool.prefub = engine::TemplateRef("Designer/Tracer");  // only its name counts: "Objects/Tracer" is loaded
        shooter = Make("Shooter");
        pool.Create(size, *shooter, "/Shooter");
        return pool;
    }
    // The x given here comes back through EndOf, so a distinct value per shot tells which shot a
    // line is showing.
    static TrackRenderer::Points Line(float x) { return {glm::vec3(0.0f), glm::vec3(x, 0.0f, 0.0f)}; }
    // Index 1 is valid even before a shot, because Create gives each line two points at zero.
    static float EndOf(const TrackRenderer::TrackInfo& info) { return info.renderer.Get()->GetPosition(1).x; }
    engine::GameObject* shooter = nullptr;
};

TEST_F(TrackRendererTest, CreateMakesSwitchedOffNamedLinesAtZeroOnceOnly) {
    TrackRenderer pool = Pool(3);
    ASSERT_EQ(pool.Infos().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& info = pool.Infos()[i];
        EXPECT_EQ(info.go.Get()->name(), "fire_renderer_" + std::to_string(i));
        EXPECT_EQ(&info.go.Get()->transform().parent()->gameObject(), shooter);
        EXPECT_FALSE(info.go.Get()->activeSelf());
        EXPECT_EQ(info.renderer.Get()->GetPositions(), (std::vector<glm::vec3>{glm::vec3(0.0f), glm::vec3(0.0f)}));
        EXPECT_TRUE(info.animaton.Get());
    }
    // A second set-up of the same shooter keeps its pool.
    pool.Create(3, *shooter, "/Shooter");
    EXPECT_EQ(pool.Infos().size(), 3u);
    EXPECT_EQ(shooter->childCount(), 3u);
}

TEST_F(TrackRendererTest, AnEmptyPoolIsAnErrorNamingTheShooterAndDrawsNothing) {
    for (int size : {0, -2}) {
        TrackRenderer pool = Pool(size);
        EXPECT_TRUE(log->Contains(engine::LogType::Error, "/Shooter")) << size;
        EXPECT_TRUE(pool.Infos().empty());
        pool.ActivateAll();
        pool.SetPositions(Line(5.0f), 1.0f);  // nothing to move, nothing thrown
        EXPECT_EQ(shooter->childCount(), 0u);
        // Without this, the error logged for size 0 would satisfy the check for size -2.
        log->Clear();
    }
}

TEST_F(TrackRendererTest, EachShotMovesTheLineShotLongestAgoTheFirstOnATie) {
    TrackRenderer pool = Pool(3);
    pool.ActivateAll();
    // time of shot -> expected index moved
    const std::vector<std::pair<float, std::size_t>> shots = {{1.0f, 0}, {2.0f, 1}, {3.0f, 2}, {4.0f, 0}, {5.0f, 1}};
    // All three times start at 0, so shot 1 takes index 0 by the tie rule and shot 2 takes index
    // 1. By shot 4 the times are 1, 2 and 3, so index 0 is the oldest again.
    for (const auto& [time, index] : shots) {
        pool.SetPositions(Line(time), time);
        EXPECT_FLOAT_EQ(pool.Infos()[index].timeCreate, time);
        EXPECT_FLOAT_EQ(EndOf(pool.Infos()[index]), time);
        EXPECT_TRUE(pool.Infos()[index].animaton.Get()->isPlaying());
    }
    // A pool of one: every shot moves the one line.
    TrackRenderer one = Pool(1);
    one.ActivateAll();
    one.SetPositions(Line(1.0f), 1.0f);
    one.SetPositions(Line(2.0f), 2.0f);
    EXPECT_FLOAT_EQ(EndOf(one.Infos()[0]), 2.0f);
}

TEST_F(TrackRendererTest, DeactivateReadyClearsOldLinesAndSwitchesThemOffOnceInactive) {
    TrackRenderer pool = Pool(2);
    pool.ActivateAll();
    Advance(1.0f);  // game time 1
    pool.SetPositions(Line(5.0f), 0.9f);   // entry 0, 0.1 s old
    // Goes to entry 1 although its time is earlier than 0.9, since that entry still holds time 0.
    pool.SetPositions(Line(6.0f), 0.5f);   // entry 1, 0.5 s old
    EXPECT_FALSE(pool.DeactivateReady(0.3f));  // active: lines cleared, never off
    EXPECT_FLOAT_EQ(EndOf(pool.Infos()[0]), 5.0f);
    EXPECT_FLOAT_EQ(EndOf(pool.Infos()[1]), 0.0f);
    EXPECT_TRUE(pool.Infos()[1].go.Get()->activeSelf());

    // Only marks the pool inactive; the lines stay on until DeactivateReady finds them old enough.
    pool.DeactivateAll();
    EXPECT_FALSE(pool.DeactivateReady(0.3f));  // entry 0 is still young and on
    EXPECT_TRUE(pool.Infos()[0].go.Get()->activeSelf());
    EXPECT_FALSE(pool.Infos()[1].go.Get()->activeSelf());
    // Brings entry 0 from 0.1 s to about 0.3 s old, the limit, so the next call can report the
    // whole pool off.
    Advance(0.2f);
    EXPECT_TRUE(pool.DeactivateReady(0.3f));
    EXPECT_FALSE(pool.Infos()[0].go.Get()->activeSelf());
    EXPECT_FLOAT_EQ(EndOf(pool.Infos()[0]), 0.0f);

    // Switched on again, every line starts from time 0.
    pool.ActivateAll();
    EXPECT_TRUE(pool.Infos()[0].go.Get()->activeSelf());
    EXPECT_FLOAT_EQ(pool.Infos()[0].timeCreate, 0.0f);
}

}  // namespace
