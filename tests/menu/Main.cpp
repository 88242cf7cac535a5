/*
 * Runs the menu tests after registering the menu's components.
 */
#include <gtest/gtest.h>

#include "menu/RegisterComponents.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    menu::RegisterComponents();
    return RUN_ALL_TESTS();
}
