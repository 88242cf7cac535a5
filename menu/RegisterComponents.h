#pragma once
// The menu's component types, registered by name for scene and template files.

namespace menu {

/// Registers every component type of the menu and of the modules below it (safe to call more than once).
void RegisterComponents();

}  // namespace menu
