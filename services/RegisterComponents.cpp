#include "services/RegisterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/RegisterComponents.h"

namespace services {

void RegisterComponents() {
    foundation::RegisterComponents();
}

}  // namespace services
