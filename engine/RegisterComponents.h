#pragma once
// The engine's component types, registered by name for scene and template files.

namespace engine {

/// Registers every component type of the engine (safe to call more than once).
void RegisterComponents();

}  // namespace engine
