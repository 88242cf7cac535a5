/*
 * Checks a draw against ascending thresholds in two ways: directly through the static Pick, and
 * through a whole hit object whose children are switched on. Pick returns the index of the first
 * threshold not below the draw, or -1 when none reaches it. The object test repeats the hit over
 * sixty seeds and tallies which child came on.
 */
#include "gameplay/effects/BulletHit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Effects::BulletHit;

struct PickCase {
    std::vector<float> thresholds;
    float draw;
    int picked;
};

class BulletHitPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(BulletHitPick, TakesTheFirstThresholdThatReachesTheDraw) {
    const PickCase& c = GetParam();
    EXPECT_EQ(BulletHit::Pick(c.thresholds, c.thresholds.size(), c.draw), c.picked);
}

INSTANTIATE_TEST_SUITE_P(Cases, BulletHitPick,
                         ::testing::Values(PickCase{{0.3f, 1.0f}, 0.1f, 0}, PickCase{{0.3f, 1.0f}, 0.3f, 0},
                                           PickCase{{0.3f, 1.0f}, 0.31f, 1}, PickCase{{0.3f, 1.0f}, 1.0f, 1},
                                           PickCase{{0.5f}, 0.7f, -1}, PickCase{{}, 0.0f, -1}));

// The count of 1 ends the search after 0.2. The draw 0.5 would be reached by 0.9 at index 1, but
// that index is outside the count, so the result is -1.
TEST(BulletHitPick, AThresholdWithoutItsObjectIsNotTaken) {
    EXPECT_EQ(BulletHit::Pick({0.2f, 0.9f}, 1, 0.5f), -1);
}

class BulletHitTest : public testing_support::EngineFixture {};

TEST_F(BulletHitTest, SwitchesOnAtMostOneImageAndOneSoundPerHit) {
    int imagesOn[2] = {0, 0};
    int soundsOn[2] = {0, 0};
    for (int seed = 0; seed < 60; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        auto* hit = Make("Hit");
        // Kept inactive while the lists are filled, so that enabling it later starts the effect
        // with its children and thresholds in place.
        hit->SetActive(false);
        engine::GameObject* images[2] = {Make("A", hit), Make("B", hit)};
        engine::GameObject* sounds[2] = {Make("C", hit), Make("D", hit)};
        for (auto* child : {images[0], images[1], sounds[0], sounds[1]}) child->SetActive(false);
        auto* effect = hit->AddComponent<BulletHit>();
        effect->images = {engine::Ref<engine::GameObject>(images[0]), engine::Ref<engine::GameObject>(images[1])};
        effect->audios = {engine::Ref<engine::GameObject>(sounds[0]), engine::Ref<engine::GameObject>(sounds[1])};
        // Thresholds are cumulative: image 0 takes draws up to 0.3 and image 1 the rest, while the
        // sounds take 0.2 and 0.3 of the range and leave half silent.
        effect->img_pr = {0.3f, 1.0f};
        effect->aud_pr = {0.2f, 0.5f};
        hit->SetActive(true);
        Step();
        ASSERT_EQ(images[0]->activeSelf() + images[1]->activeSelf(), 1) << "the last threshold is 1";
        ASSERT_LE(sounds[0]->activeSelf() + sounds[1]->activeSelf(), 1);
        for (int i = 0; i < 2; ++i) {
            imagesOn[i] += images[i]->activeSelf();
            soundsOn[i] += sounds[i]->activeSelf();
        }
        runtime->Destroy(hit);
        Step();
    }
    // Even draws would give about 18 and 42 images and 12 and 18 sounds in 60 hits; the bounds
    // leave wide room around those.
    EXPECT_GT(imagesOn[0], 5);
    EXPECT_GT(imagesOn[1], imagesOn[0]);
    EXPECT_GT(soundsOn[0], 3);
    EXPECT_GT(soundsOn[1], 3);
    EXPECT_LT(soundsOn[0] + soundsOn[1], 50) << "a draw above 0.5 switches no sound on";
}

}  // namespace
