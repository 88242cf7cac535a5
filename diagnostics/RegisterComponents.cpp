#include "diagnostics/RegisterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/RegisterComponents.h"

namespace diagnostics {

void RegisterComponents() {
    foundation::RegisterComponents();
}

}  // namespace diagnostics
