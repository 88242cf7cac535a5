#pragma once
// What the three armor kinds share in their sources: the hit spark and the destroy template's instance.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/common/RuntimeResource.h"

namespace Game::Fight::Armor::detail {

/// Shows the shared hit spark at `position` (world), as a switched-on child of `owner`'s object; nothing when the
/// scene gave no spark.
void ShowHitSpark(const Common::RuntimeResource& spark, engine::Component& owner, glm::vec3 position);

/// Loads `info`'s template (nothing for "EMPTY_NAME") and, when it arrives and `requester` still lives, creates an
/// instance at `position` with no rotation under `parent` (a root when the parent is empty or gone), then calls
/// `placed` with it.
void LoadDestroyTemplate(Common::PrefabInfo& info, engine::Component& requester, glm::vec3 position,
                         engine::Ref<engine::GameObject> parent,
                         std::function<void(engine::GameObject&)> placed = {});

/// Calls `Destroy` on every entry that still exists and is an IAfterEffect.
void DestroyAfterEffects(const std::vector<engine::Ref<engine::Behaviour>>& components);

/// Holds `flag` up for its scope, so a direct decrease skips the hit chance even when the decrease throws.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace Game::Fight::Armor::detail
