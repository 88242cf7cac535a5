/*
 * Creates the objects shown when armor is hit or destroyed, and passes a destruction on to
 * dependent components. The spark appears at once from a resource already at hand, while the
 * destroy template may arrive later, so its callback checks its surroundings again.
 */
#include "aircraft/armor/ArmorHelpers.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "aircraft/armor/IAfterEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "foundation/common/AsyncLoader.h"

namespace Game::Fight::Armor::detail {

void ShowHitSpark(const Common::RuntimeResource& spark, engine::Component& owner, glm::vec3 position) {
    if (!spark.Resource) return;
    if (engine::GameObject* instance =
            engine::Instantiate(spark.Resource, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &owner.gameObject()))
        instance->SetActive(true);
}

void LoadDestroyTemplate(Common::PrefabInfo& info, engine::Component& requester, glm::vec3 position,
                         engine::Ref<engine::GameObject> parent, std::function<void(engine::GameObject&)> placed) {
    // Recorded at the request to tell two cases apart later: no parent from the start gives a root
    // instance, while a parent lost during loading gives no instance.
    const bool hadParent = parent.Get() != nullptr;
    Common::AsyncLoader::Load(
        [position, parent, hadParent, placed = std::move(placed)](engine::TemplatePtr loaded) {
            if (!loaded) return;
            engine::GameObject* under = parent.Get();
            if (hadParent && (!under || under->IsDestroyRequested())) return;  // its place has gone
            engine::GameObject* instance =
                engine::Instantiate(loaded, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), under);
            if (instance && placed) placed(*instance);
        },
        info, engine::Ref<engine::Object>(&requester));
}

void DestroyAfterEffects(const std::vector<engine::Ref<engine::Behaviour>>& components) {
    for (const auto& component : components) {
        // The cast yields null both for a reference whose component has gone and for a behaviour
        // that is no IAfterEffect, so one test skips both.
        if (auto* effect = dynamic_cast<IAfterEffect*>(component.Get())) effect->Destroy();
    }
}

}  // namespace Game::Fight::Armor::detail
