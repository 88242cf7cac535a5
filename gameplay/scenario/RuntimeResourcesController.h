#pragma once
// The game scene's shared effect templates by kind (hit sparks, missile effects), handed to the armors and guns
// that show them. Each kind's entry must name at least one template.
#include <cstdint>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/RuntimeResource.h"
#include "foundation/core/Singleton.h"

namespace Game::Scenario {

enum class RuntimeResourceType : std::int32_t { BulletHit = 0, Missile = 1 };
WL_ENUM(RuntimeResourceType, BulletHit, Missile)

struct TypedRuntimeResources {
    RuntimeResourceType Type = RuntimeResourceType::BulletHit;
    /// The templates of this kind; the first is the default.
    std::vector<engine::TemplateRef> objects;
    WL_FIELDS(TypedRuntimeResources)
};

class RuntimeResourcesController : public Core::Singleton<RuntimeResourcesController> {
public:
    /// Designer-set.
    std::vector<TypedRuntimeResources> typedResources;

    /// The resource gets the first template of the kind's entry. std::runtime_error for a kind without an entry
    /// or an entry without templates.
    void SetUp(Common::RuntimeResource& resource, RuntimeResourceType type) const;
    /// The resource gets the template of the kind's entry named as its `ObjectName`, else the entry's first one.
    void SetUpByName(Common::RuntimeResource& resource, RuntimeResourceType type) const;

    WL_FIELDS(RuntimeResourcesController)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const TypedRuntimeResources& Entry(RuntimeResourceType type) const;
};

}  // namespace Game::Scenario
