#pragma once
// Sets the application's target frame rate when it starts.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Common {

class SetTargetFPS : public engine::Behaviour {
public:
    /// Frames per second.
    int targetFrameRate = 60;

    WL_FIELDS(SetTargetFPS)

protected:
    void Start() override;
};

}  // namespace Common
