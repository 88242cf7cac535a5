/*
 * Registers the foundation's component types and then the diagnostics' own two, so a single call
 * makes both modules' types available to the engine's registry.
 */
#include "diagnostics/RegisterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "diagnostics/log_file/LogServiceClientComponent.h"
#include "diagnostics/log_file/MainDebugController.h"
#include "foundation/RegisterComponents.h"

namespace diagnostics {

void RegisterComponents() {
    foundation::RegisterComponents();
    engine::RegisterComponentTypes<Diagnostics::MainDebugController, Diagnostics::LogServiceClientComponent>();
}

}  // namespace diagnostics
