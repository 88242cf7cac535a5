/*
 * Registers the aircraft components before GoogleTest runs the linked tests.
 */
#include <gtest/gtest.h>

#include "aircraft/RegisterComponents.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    aircraft::RegisterComponents();
    return RUN_ALL_TESTS();
}
