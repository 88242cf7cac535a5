/*
 * Tests a running average over a fixed number of samples kept in a ring. Create has to follow the
 * setting of size and zeroes the samples; each Push then advances the position, replaces the
 * sample there and corrects the sum. The average divides by the full size, so slots not yet
 * written count as zeros.
 */
#include "foundation/common/AverageData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace {

using Common::AverageData;

AverageData OfSize(std::uint32_t size) {
    AverageData data;
    data.size = size;
    data.Create();
    return data;
}

TEST(AverageData, AveragesOverTheWholeRing) {
    AverageData data = OfSize(4);
    // One sample in four slots gives 8 / 4 = 2.
    data.Push(8.0f);
    EXPECT_FLOAT_EQ(data.summ, 8.0f);
    EXPECT_FLOAT_EQ(data.average, 2.0f);
    EXPECT_EQ(data.pushtick, 1u) << "the first push after Create writes position 1";
    EXPECT_FLOAT_EQ(data.array[1], 8.0f);
    // These pushes write positions 2, 3, 0 and 1, which fills the ring and brings the position
    // back to 1.
    for (int i = 0; i < 4; ++i) data.Push(8.0f);
    EXPECT_FLOAT_EQ(data.average, 8.0f);
    EXPECT_EQ(data.pushtick, 1u);
}

TEST(AverageData, EachPushReplacesTheOldestSample) {
    AverageData data = OfSize(3);
    for (float v : {3.0f, 6.0f, 9.0f}) data.Push(v);
    EXPECT_FLOAT_EQ(data.average, 6.0f);
    // The three pushes went to positions 1, 2 and 0, so this one lands on the 3 at position 1: 18
    // - 3 + 0 = 15, and 15 / 3 = 5.
    data.Push(0.0f);  // replaces 3
    EXPECT_FLOAT_EQ(data.summ, 15.0f);
    EXPECT_FLOAT_EQ(data.average, 5.0f);
    EXPECT_EQ(data.pushtick, 1u);
}

TEST(AverageData, FillAndCreateResetTheRing) {
    AverageData data = OfSize(4);
    data.Push(1.0f);
    data.Push(2.0f);
    data.FillToAverage(5.0f);
    EXPECT_FLOAT_EQ(data.summ, 20.0f);
    EXPECT_FLOAT_EQ(data.average, 5.0f);
    EXPECT_EQ(data.pushtick, 0u);
    // Replaces one of the four fives: 20 - 5 + 1 = 16, and 16 / 4 = 4.
    data.Push(1.0f);
    EXPECT_FLOAT_EQ(data.average, 4.0f);

    data.Create();
    EXPECT_EQ(data.array, (std::vector<float>(4, 0.0f)));
    EXPECT_FLOAT_EQ(data.summ, 0.0f);
    EXPECT_FLOAT_EQ(data.average, 0.0f);
    EXPECT_EQ(data.pushtick, 1u) << "Create keeps the position";
}

TEST(AverageData, ASingleSampleRingFollowsTheLastValue) {
    AverageData data = OfSize(1);
    data.Push(3.0f);
    data.Push(7.0f);
    EXPECT_FLOAT_EQ(data.average, 7.0f);
    EXPECT_EQ(data.pushtick, 0u);
}

TEST(AverageData, ARingWithoutSamplesIsAnError) {
    AverageData unsized;
    EXPECT_THROW(unsized.Create(), std::invalid_argument);
    EXPECT_THROW(unsized.Push(1.0f), std::logic_error);

    AverageData uncreated;
    uncreated.size = 4;
    EXPECT_THROW(uncreated.Push(1.0f), std::logic_error);

    AverageData resized = OfSize(2);
    // The array still holds two samples, and Push refuses to work when size and array disagree.
    resized.size = 5;
    EXPECT_THROW(resized.Push(1.0f), std::logic_error);
}

TEST(AverageData, ReadsItsSizeFromDesignerData) {
    auto data = engine::FromJson<AverageData>(engine::Json::parse(R"({"size": 6})"));
    EXPECT_EQ(data.size, 6u);
    data.Create();
    data.Push(6.0f);
    EXPECT_FLOAT_EQ(data.average, 1.0f);
    // A negative size must fail while loading and not wrap round to a huge unsigned number.
    EXPECT_THROW(engine::FromJson<AverageData>(engine::Json::parse(R"({"size": -1})")), engine::LoadError);
}

}  // namespace
