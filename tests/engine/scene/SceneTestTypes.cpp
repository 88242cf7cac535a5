#include "tests/engine/scene/SceneTestTypes.h"

namespace scene_test {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

}  // namespace scene_test

WL_COMPONENT(scene_test::Probe)
WL_COMPONENT(scene_test::DerivedProbe)
WL_COMPONENT(scene_test::Counter)
WL_COMPONENT(scene_test::AllKinds)
