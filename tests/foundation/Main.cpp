/*
 * Registers the foundation components once, then runs all the tests.
 */
#include <gtest/gtest.h>

#include "foundation/RegisterComponents.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    foundation::RegisterComponents();
    return RUN_ALL_TESTS();
}
