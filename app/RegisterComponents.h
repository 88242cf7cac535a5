#pragma once
// Every component type of the game, registered by name for scene and template files.

namespace app {

/// Registers the component types of every module (safe to call more than once).
void RegisterComponents();

}  // namespace app
