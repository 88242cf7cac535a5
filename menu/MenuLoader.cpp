/*
 * Runs two initializer lists in a fixed order through one helper.
 */
#include "menu/MenuLoader.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Menu {
namespace {

// A missing list is logged under its field name and does not throw, so an unset first list does
// not keep the second from running.
void Run(const engine::Ref<Core::Initializer>& list, const char* field) {
    if (auto* initializer = list.Get()) initializer->Initialize();
    else engine::Log::Error(std::string("MenuLoader: ") + field + " is not set");
}

}  // namespace

void MenuLoader::Start() {
    Run(undestroyableInitializer, "undestroyableInitializer");
    Run(startSceneInitializer, "startSceneInitializer");
}

}  // namespace Menu

WL_DEFINE_FIELDS(Menu::MenuLoader, Core::Singleton<MenuLoader>, undestroyableInitializer, startSceneInitializer)
