#pragma once
// The menu scene's bootstrap: when the scene starts it runs the list of the services that persist for the whole run
// (`undestroyableInitializer`), then the menu's own list (`startSceneInitializer`); nothing else happens in between.
//
// Both lists are scene data and must not start themselves (their `initOnStart` is off). The persistent services
// are started once per run: on a later entry to the menu their scene copies have removed themselves (Singleton.h)
// and the first list skips them, so only the menu's own list does work. An exception from the first list stops
// the second one and is logged by the runtime with this object's path. Main thread only.
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Initializer.h"
#include "foundation/core/Singleton.h"

namespace Menu {

class MenuLoader : public Core::Singleton<MenuLoader> {
public:
    /// The services kept for the whole run (settings manager, launch parameters, online services).
    engine::Ref<Core::Initializer> undestroyableInitializer;
    /// The menu's own controllers (return point and start screen, money keeper, shop, flight counter).
    engine::Ref<Core::Initializer> startSceneInitializer;

    WL_FIELDS(MenuLoader)

protected:
    void Start() override;
};

}  // namespace Menu
