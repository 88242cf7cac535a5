#pragma once
// The airplane's effects manager as the parts and crash effects see it: each kind of fire or explosion effect is
// shown once until a repair. The game scene's effects manager implements it.
#include <cstdint>
#include <functional>

#include "engine/scene/Reflection.h"

namespace engine {
class GameObject;
}

namespace Game::Airplane::Controls::Controllers {

enum class FX_Types : std::int32_t { Fire = 0, FuelExplosion = 1, CrashExplosion = 2 };
WL_ENUM(FX_Types, Fire, FuelExplosion, CrashExplosion)

class IFxManager {
public:
    /// Receives a created effect object; valid within the call.
    using EffectCreated = std::function<void(engine::GameObject&)>;

    virtual ~IFxManager() = default;
    /// Shows the effect unless it was shown since the last repair; `created` gets its object when one is created
    /// (possibly on a later frame, when the effect's template has loaded).
    virtual void Invoke(FX_Types type, EffectCreated created) = 0;
};

}  // namespace Game::Airplane::Controls::Controllers
