#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "services/RegisterComponents.h"

// The services module sits between the foundation and the aircraft: registering it must bring the foundation's
// types along, so a scene that names both loads through the services' registration alone.
TEST(ServicesRegisterComponents, RegistersTheFoundationBelow) {
    services::RegisterComponents();
    services::RegisterComponents();
    EXPECT_NE(engine::ComponentRegistry::Find("Settings::MainSettingsManager"), nullptr);
}
