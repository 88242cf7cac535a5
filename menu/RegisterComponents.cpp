#include "menu/RegisterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/RegisterComponents.h"
#include "menu/MenuLoader.h"
#include "menu/MenuUIStart.h"

namespace menu {

void RegisterComponents() {
    foundation::RegisterComponents();
    engine::RegisterComponentTypes<Menu::MenuLoader, Menu::MenuUIStart>();
}

}  // namespace menu
