#pragma once
// The foundation's component types, registered by name for scene and template files.

namespace foundation {

/// Registers every component type of the foundation and of the engine below it (safe to call more than once).
void RegisterComponents();

}  // namespace foundation
