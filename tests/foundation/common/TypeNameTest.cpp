/*
 * Checks that type names lose the namespaces in front of the outermost type.
 */
#include "foundation/common/TypeName.h"

#include <gtest/gtest.h>

#include <vector>

namespace Outer::Inner {
struct EngineUpgradeData {};
template <typename A, typename B>
struct Pair {};
}  // namespace Outer::Inner

namespace {

TEST(ShortTypeName, DropsOnlyTheOuterNamespaces) {
    EXPECT_EQ(Common::ShortTypeName<int>(), "int");
    EXPECT_EQ(Common::ShortTypeName<Outer::Inner::EngineUpgradeData>(), "EngineUpgradeData");
    EXPECT_EQ(Common::ShortTypeName<std::vector<int>>(), "vector<int>");
    // Only the front is cut: the namespaces inside the template arguments stay, so the result is
    // not short throughout.
    EXPECT_EQ((Common::ShortTypeName<Outer::Inner::Pair<Outer::Inner::EngineUpgradeData, float>>()),
              "Pair<Outer::Inner::EngineUpgradeData, float>");
}

}  // namespace
