/*
 * Registers the services' component types once, then runs the tests.
 */
#include <gtest/gtest.h>

#include "services/RegisterComponents.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    services::RegisterComponents();
    return RUN_ALL_TESTS();
}
