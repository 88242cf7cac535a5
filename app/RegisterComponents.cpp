#include "app/RegisterComponents.h"

#include "aircraft/RegisterComponents.h"
#include "diagnostics/RegisterComponents.h"
#include "menu/RegisterComponents.h"

namespace app {

void RegisterComponents() {
    // The modules between the aircraft and the menu do not exist yet; until they do, the chain is joined here.
    aircraft::RegisterComponents();
    menu::RegisterComponents();
    diagnostics::RegisterComponents();
}

}  // namespace app
