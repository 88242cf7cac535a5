/*
 * Checks the shared registry of control points through its static functions. Points join it when
 * they are created or enabled and leave it when disabled, and they are listed in the order they
 * joined. Lookups filter by point type, and a number may be registered once. Without an aggregator
 * instance the same calls do nothing and return empty results.
 */
#include <stdexcept>

#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/control_points/NullPointControl.h"
#include "gameplay/control_points/RepairPointControl.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

using ControlPointAggregatorTest = LevelsFixture;

std::vector<int> Numbers(const std::vector<CP::IControlPoint*>& points) {
    std::vector<int> out;
    for (const auto* point : points) out.push_back(point->PointNum());
    return out;
}

TEST_F(ControlPointAggregatorTest, EnabledPointsAreListedInTheOrderTheyRegistered) {
    auto* seven = MakePoint<CP::CheckPointControl>(nullptr, 7);
    MakePoint<CP::RepairPointControl>(nullptr, 2);
    MakePoint<CP::NullPointControl>(nullptr, -4);
    EXPECT_EQ(Numbers(CP::ControlPointAggregator::GetControlPoints<CP::IControlPoint>()), (std::vector<int>{7, 2, -4}));
    EXPECT_EQ(CP::ControlPointAggregator::GetControlPoints<CP::CheckPointControl>().size(), 1u);

    CP::RepairPointControl* repair = nullptr;
    EXPECT_TRUE(CP::ControlPointAggregator::TryGetPointByIndex(2, repair));
    // Number 7 exists but is a checkpoint, so a lookup for a repair point must fail and not return
    // the wrong type.
    EXPECT_FALSE(CP::ControlPointAggregator::TryGetPointByIndex(7, repair)) << "of another kind";

    seven->gameObject().SetActive(false);
    EXPECT_EQ(Numbers(CP::ControlPointAggregator::GetControlPoints<CP::IControlPoint>()), (std::vector<int>{2, -4}));
    // Enabling registers the point anew, so 7 moves from the front to the back of the list.
    seven->gameObject().SetActive(true);
    EXPECT_EQ(Numbers(CP::ControlPointAggregator::GetControlPoints<CP::IControlPoint>()), (std::vector<int>{2, -4, 7}));
}

TEST_F(ControlPointAggregatorTest, ASecondPointWithARegisteredNumberIsRefused) {
    auto* first = MakePoint<CP::CheckPointControl>(nullptr, 3);
    auto* second = MakePoint<CP::CheckPointControl>(nullptr, 4);
    // The number is changed behind the registry's back, after 4 was accepted, so that a direct
    // Register call meets the number held by first.
    second->m_pointNum = 3;
    EXPECT_THROW(CP::ControlPointAggregator::Register(*second), std::invalid_argument);
    const auto points = CP::ControlPointAggregator::GetControlPoints<CP::CheckPointControl>();
    ASSERT_EQ(points.size(), 2u);  // 3 (the first) and 4 (registered before its number changed)
    EXPECT_EQ(points[0], first);
}

TEST_F(ControlPointAggregatorTest, WithoutAnAggregatorNothingIsKept) {
    // Removed before the point is made, so the point has nowhere to register at creation either.
    runtime->DestroyImmediate(CP::ControlPointAggregator::Instance());
    auto* point = MakePoint<CP::CheckPointControl>(nullptr, 3);
    EXPECT_FALSE(CP::ControlPointAggregator::Register(*point));
    EXPECT_FALSE(CP::ControlPointAggregator::UnRegister(*point));
    EXPECT_TRUE(CP::ControlPointAggregator::GetControlPoints<CP::IControlPoint>().empty());
    // The flag lives in the instance, so setting it without one is silently lost.
    CP::ControlPointAggregator::SetNewCheckPointAchieved(true);
    EXPECT_FALSE(CP::ControlPointAggregator::NewCheckPointAchieved());
}

}  // namespace
}  // namespace levels_test
