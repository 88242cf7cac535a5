/*
 * Holds the shared event log, the registration of the test components and the field lists that tie
 * their members to JSON keys.
 */
#include "tests/engine/scene/SceneTestTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"

namespace scene_test {

// Built on the first call and then shared by every caller; SceneFixture empties it before each
// test.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

void RegisterComponents() { engine::RegisterComponentTypes<Probe, DerivedProbe, Counter, AllKinds>(); }

}  // namespace scene_test

// An entry in parentheses gives the JSON key first, followed by a member or by a getter and
// setter.
WL_DEFINE_RECORD(scene_test::Offset, x, y)
WL_DEFINE_RECORD(scene_test::Settings, title, levels, offset)
WL_DEFINE_FIELDS(scene_test::Probe, engine::Behaviour, id, target, peer)
WL_DEFINE_FIELDS(scene_test::DerivedProbe, Probe, extra)
WL_DEFINE_FIELDS(scene_test::Counter, engine::Component, count)
WL_DEFINE_FIELDS(scene_test::AllKinds, engine::Behaviour, flag, count, small, big, speed, precise, label, mode, unnamed, v2, v3, v4, cell, turn, colour, curve, list, triple, table, bits, offset, offsets, object, place, probe, objects, settings, effect, ("renamed", renamedMember), ("size", size, set_size))
