/*
 * Registers the application's and the tests' components once, before any test runs.
 */
#include <gtest/gtest.h>

#include "app/RegisterComponents.h"
#include "tests/app/AppTestSupport.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    app::RegisterComponents();
    app_test::RegisterComponents();
    return RUN_ALL_TESTS();
}
