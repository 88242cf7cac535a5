#include "app/RegisterComponents.h"

#include "diagnostics/RegisterComponents.h"
#include "gameplay/RegisterComponents.h"
#include "menu/RegisterComponents.h"

namespace app {

void RegisterComponents() {
    // The menu does not register the gameplay module yet; until it does, the chain is joined here.
    gameplay::RegisterComponents();
    menu::RegisterComponents();
    diagnostics::RegisterComponents();
}

}  // namespace app
