/*
 * Makes this layer's component types known to the engine's registry through one function, which
 * runs the engine's own registration first and then adds its types in one call per namespace
 * group. The groups follow namespaces, not folders: SceneLoader comes from the launch folder but
 * is listed with Core.
 */
#include "foundation/RegisterComponents.h"

#include "engine/RegisterComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/AssetCatalogueInitializer.h"
#include "foundation/common/AudioMixerController.h"
#include "foundation/common/ClickSound.h"
#include "foundation/common/DisableObjects.h"
#include "foundation/common/ImageManageMemoryLifecycle.h"
#include "foundation/common/PlayerSettingsPanel.h"
#include "foundation/common/SafeArea.h"
#include "foundation/common/SelfDestroyBehaviour.h"
#include "foundation/common/SetTargetFPS.h"
#include "foundation/common/SoundSettingsPanel.h"
#include "foundation/common/Timer.h"
#include "foundation/core/Initializer.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/MenuLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "foundation/money/MoneyUpdateListener.h"
#include "foundation/money/MoneyUpdateListenerCollectionController.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/MainSettingsManager.h"

namespace foundation {

// A new component needs its header included above and its type added to one of these lists for
// this function to register it.
void RegisterComponents() {
    // The qualifier is required: inside this namespace a bare RegisterComponents() would name this
    // very function and recurse without end.
    engine::RegisterComponents();
    // Common is a top-level namespace found by outward lookup, so declaring a foundation::Common
    // would hide it here.
    engine::RegisterComponentTypes<Common::SelfDestroyBehaviour, Common::AudioMixerController,
                               Common::ImageManageMemoryLifecycle, Common::AssetCatalogueInitializer,
                               Common::SafeArea, Common::SetTargetFPS, Common::ClickSound, Common::DisableObjects,
                               Common::SoundSettingsPanel, Common::PlayerSettingsPanel, Common::Timer>();
    engine::RegisterComponentTypes<Core::Initializer, Core::SceneLoader>();
    engine::RegisterComponentTypes<Menu::Settings::GameLoadParams, Menu::Settings::MenuLoadParams>();
    engine::RegisterComponentTypes<Money::MoneyUpdateListener, Money::MoneyUpdateListenerCollectionController,
                               Money::MoneyUpdateSource>();
    engine::RegisterComponentTypes<Settings::MainSettingsManager>();
}

}  // namespace foundation
