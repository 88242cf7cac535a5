/*
 * Starts GoogleTest, registers the gameplay components and runs the tests.
 */
#include <gtest/gtest.h>

#include "gameplay/RegisterComponents.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    gameplay::RegisterComponents();
    return RUN_ALL_TESTS();
}
