/*
 * Hands out templates by resource type to code that asks through ArmorSources and WeaponSources.
 * Awake installs one callback in each, which leads to SetUp for hit sparks or SetUpByName for
 * missiles; both find their list through Entry and pass the loaded template to the resource.
 * OnDestroy clears the callbacks, and only the registered singleton instance installs or clears
 * them.
 */
#include "gameplay/scenario/RuntimeResourcesController.h"

#include <algorithm>
#include <stdexcept>

#include "aircraft/armor/ArmorSources.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Scenario {

// Returns the first entry of that type; a later duplicate is never looked at. Callers rely on the
// result having at least one template, as they take front() without a test.
const TypedRuntimeResources& RuntimeResourcesController::Entry(RuntimeResourceType type) const {
    const auto found = std::find_if(typedResources.begin(), typedResources.end(),
                                    [type](const TypedRuntimeResources& entry) { return entry.Type == type; });
    // An entry without templates has nothing to hand out: the same error as a missing entry, never a read past
    // its end.
    if (found == typedResources.end() || found->objects.empty())
        throw std::runtime_error("There's no typedResource settings with Type \"" + Settings::EnumName(type) + "\"");
    return *found;
}

// Takes the first template listed for the type, whatever name the resource carries.
void RuntimeResourcesController::SetUp(Common::RuntimeResource& resource, RuntimeResourceType type) const {
    resource.SetUp(engine::Resources::Load(Entry(type).objects.front().path()));
}

void RuntimeResourcesController::SetUpByName(Common::RuntimeResource& resource, RuntimeResourceType type) const {
    const auto& entry = Entry(type);
    const auto named = std::find_if(entry.objects.begin(), entry.objects.end(), [&](const engine::TemplateRef& ref) {
        return Common::PrefabInfo::TemplateName(ref) == resource.ObjectName;
    });
    // An unknown name falls back to the first template: with A and B listed, "B" gets B and "C"
    // gets A.
    const auto& chosen = named != entry.objects.end() ? *named : entry.objects.front();
    resource.SetUp(engine::Resources::Load(chosen.path()));
}

void RuntimeResourcesController::Awake() {
    // The base call comes first, because the registration tested on the next line is settled
    // there.
    Singleton<RuntimeResourcesController>::Awake();
    if (!IsRegisteredInstance()) return;
    const engine::Ref<RuntimeResourcesController> self(this);
    Fight::Armor::ArmorSources::SetHitSparks([self](Common::RuntimeResource& resource) {
        // Once the controller is gone, a request leaves the resource as it was.
        if (auto* controller = self.Get()) controller->SetUp(resource, RuntimeResourceType::BulletHit);
    });
    Airplane::Weapons::WeaponSources::SetMissiles([self](Common::RuntimeResource& resource) {
        if (auto* controller = self.Get()) controller->SetUpByName(resource, RuntimeResourceType::Missile);
    });
}

void RuntimeResourcesController::OnDestroy() {
    // A duplicate instance leaves here, so destroying it does not cut off the registered one's
    // callbacks.
    if (!IsRegisteredInstance()) return;
    Fight::Armor::ArmorSources::SetHitSparks(nullptr);
    Airplane::Weapons::WeaponSources::SetMissiles(nullptr);
}

}  // namespace Game::Scenario

WL_DEFINE_RECORD(Game::Scenario::TypedRuntimeResources, Type, objects)
WL_DEFINE_FIELDS(Game::Scenario::RuntimeResourcesController,
                 Core::Singleton<Game::Scenario::RuntimeResourcesController>, typedResources)
