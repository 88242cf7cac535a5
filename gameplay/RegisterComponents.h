#pragma once
// The gameplay module's component types, registered by name for scene and template files.

namespace gameplay {

/// Registers every component type of the gameplay module and of the modules below it (safe to call more than once).
void RegisterComponents();

}  // namespace gameplay
