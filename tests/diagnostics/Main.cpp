/*
 * Registers the diagnostics components after GoogleTest has read its flags and before tests run.
 */
#include <gtest/gtest.h>

#include "diagnostics/RegisterComponents.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    diagnostics::RegisterComponents();
    return RUN_ALL_TESTS();
}
