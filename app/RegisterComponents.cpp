#include "app/RegisterComponents.h"

#include "diagnostics/RegisterComponents.h"
#include "menu/RegisterComponents.h"

namespace app {

void RegisterComponents() {
    menu::RegisterComponents();
    diagnostics::RegisterComponents();
}

}  // namespace app
