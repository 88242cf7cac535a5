#pragma once
// The online services' component types, registered by name for scene and template files.

namespace services {

/// Registers every component type of the services module and of the modules below it (safe to call more than once).
void RegisterComponents();

}  // namespace services
