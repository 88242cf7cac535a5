#pragma once
// Removes a created object (or only this component) a while after it starts: `t_delay` seconds of game time, so a
// pause delays it; also while the object is inactive. A `t_delay` of 0 means never.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Common {

class SelfDestroyBehaviour : public engine::Behaviour {
public:
    /// Remove only this component, not its object.
    bool destroyOnlyComponent = false;
    /// Seconds of game time after start; 0: never.
    float t_delay = 0.0f;

    WL_FIELDS(SelfDestroyBehaviour)

protected:
    void Start() override;
};

}  // namespace Common
