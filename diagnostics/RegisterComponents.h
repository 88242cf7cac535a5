#pragma once
// The diagnostics' component types, registered by name for scene and template files.

namespace diagnostics {

/// Registers every component type of the diagnostics and of the modules below it (safe to call more than once).
void RegisterComponents();

}  // namespace diagnostics
