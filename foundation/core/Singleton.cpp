#include "foundation/core/Singleton.h"

#include "engine/core/StaticState.h"

namespace Core::detail {
namespace {
std::uint64_t generation = 1;
engine::StaticReset reset{[] { ++generation; }};
}  // namespace

std::uint64_t SingletonGeneration() { return generation; }

}  // namespace Core::detail
