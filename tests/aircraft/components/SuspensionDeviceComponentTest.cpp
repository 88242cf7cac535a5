// The suspension device is not in use: its start is an error with our text and it never reports ready.
#include <gtest/gtest.h>

#include "aircraft/components/SuspensionDeviceComponent.h"
#include "aircraft/components/WingComponent.h"
#include "tests/aircraft/components/PartFixture.h"

namespace aircraft_test {
namespace {

using Game::Airplane::Components::SuspensionDeviceComponent;

class SuspensionDeviceComponentTest : public PartFixture {};

TEST_F(SuspensionDeviceComponentTest, ItsStartIsAnErrorWithItsText) {
    EXPECT_STREQ(SuspensionDeviceComponent::kNotInUse,
                 "SuspensionDeviceComponent is not in use: no airplane may carry a suspension device part");
    auto* device = Make("Suspension")->AddComponent<SuspensionDeviceComponent>();
    Step();
    std::string expected = SuspensionDeviceComponent::kNotInUse;
    expected += ": " + device->Path();
    const auto errors = log->Texts(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], expected);
    EXPECT_EQ(hub.ready[2], 0);  // never ready: an airplane carrying it would never load
    Make("Wing")->AddComponent<Game::Airplane::Components::WingComponent>();
    Step();
    EXPECT_EQ(hub.ready[2], 1);
}

}  // namespace
}  // namespace aircraft_test
