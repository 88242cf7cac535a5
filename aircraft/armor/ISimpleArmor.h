#pragma once
// The damage contract of anything that can be shot, bombed or rammed. Hit points change only through it.
//
// A shot travels along a line and may meet several armors. The shooter sets `goNextArmor` to false and offers each
// armor along the line what is left of the damage (`OnCollide`); the armor decides: a missed hit chance passes the
// full damage on, a kill passes the surplus on, an absorbed hit stops the shot (`goNextArmor` stays false).
// Destruction follows a kill as a delayed call 0.05 s later and runs once.
#include <cstdint>

#include <glm/vec3.hpp>

#include "aircraft/armor/IAfterEffect.h"
#include "engine/base/Signal.h"

namespace Game::Fight::Armor {

class ISimpleArmor : public IAfterEffect {
public:
    /// The new hit points after a hit (also when they did not change).
    engine::Signal<std::int32_t> onChangeHP;
    /// Once, when the armor is destroyed.
    engine::Signal<> onDestroy;

    virtual std::int32_t Hp() const = 0;
    /// A hit that always lands: events, surplus and destruction as for any hit.
    virtual void DecreaseHp(std::int32_t damage) = 0;
    /// Lowers the hit points without `onChangeHP`; at 0 the destruction is scheduled only when `callDestroy`.
    virtual void DecreaseHpWithoutEvents(std::int32_t damage, bool callDestroy) = 0;
    /// Shows the shared hit spark at `loadPosition` (world), as a child of the armor's object.
    virtual void OnCollideLoadPrefab(glm::vec3 loadPosition) = 0;
    /// Applies one shot; on return `damage` is what is left for the next armor along the shot and `goNextArmor`
    /// whether the shot goes on.
    virtual void OnCollide(std::int32_t& damage, bool& goNextArmor) = 0;
};

}  // namespace Game::Fight::Armor
