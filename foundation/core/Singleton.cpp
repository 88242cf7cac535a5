/*
 * Holds a counter that each static-state reset raises by one, so a remembered generation can be
 * recognised as outdated.
 */
#include "foundation/core/Singleton.h"

#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"

namespace Core::detail {
namespace {
std::uint64_t generation = 1;
engine::StaticReset reset{[] { ++generation; }};
}  // namespace

std::uint64_t SingletonGeneration() { return generation; }

}  // namespace Core::detail

WL_DEFINE_FIELDS(Core::SingletonBase, engine::Behaviour, _dontDestroy)
