#pragma once
// Marks the air-defence sight: the scene's tracking guns aim at this object's world position while it is the
// registered instance.
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Game::Modes {

class AimPointer : public Core::Singleton<AimPointer> {
public:
    WL_FIELDS(AimPointer)

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Modes
