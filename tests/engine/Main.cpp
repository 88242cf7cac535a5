/*
 * Registers the engine's components and those of the scene tests before the tests run.
 */
#include <gtest/gtest.h>

#include "engine/RegisterComponents.h"
#include "tests/engine/scene/SceneTestTypes.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::RegisterComponents();
    scene_test::RegisterComponents();
    return RUN_ALL_TESTS();
}
