#pragma once
// The aircraft module's component types, registered by name for scene and template files.

namespace aircraft {

/// Registers every component type of the aircraft module and of the modules below it (safe to call more than once).
void RegisterComponents();

}  // namespace aircraft
