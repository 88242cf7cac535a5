#pragma once
// Static state of the game (singletons, registries, flags) registers a reset here so each test starts clean.
#include <functional>

namespace engine {

class StaticState {
public:
    /// Registers a reset; typically called from a function-local static initialiser of the owning module.
    static void Register(std::function<void()> reset);
    /// Runs every registered reset in registration order.
    static void ResetAll();
};

/// Declare one at namespace scope in a source file: `static engine::StaticReset reset{[] { ... }};`
struct StaticReset {
    explicit StaticReset(std::function<void()> reset) { StaticState::Register(std::move(reset)); }
};

}  // namespace engine
