#pragma once
// A ground gun that fires the shot of an order handed to it by `Initialize`, and waits until it has one (without
// one it never fires). One line shows its last shot for half a shot period. It hits only an armor with lanes on
// the hit collider's own object, when one of its lanes is the shot's lane.
#include <cstdint>

#include "aircraft/weapons/DelayedFireData.h"
#include "aircraft/weapons/GroundFireController.h"
#include "engine/core/Routine.h"
#include "engine/render/LineRenderer.h"

namespace Game::Airplane::Weapons {

class EnemyDelayedFireContoller : public GroundFireController {
public:
    /// Takes the order: aim (none: no tracking), tracer flag, damage, period (0: single shot), lane dispersion,
    /// bullet type, shot (its lane drawn from -6 to 6 with dispersion, else 0) and the bullet layers of its
    /// owner's side; the gun is then ready.
    void Initialize(const DelayedFireData& delayedFireData);
    Params::AirplaneTagName TagName() const override { return _tagName; }
    /// The order's shot.
    const FireData& OrderShot() const { return lH; }
    void ClearLine();

    WL_FIELDS(EnemyDelayedFireContoller)
    WL_METHODS(EnemyDelayedFireContoller, GroundFireController, WL_METHOD(EnemyDelayedFireContoller, ClearLine))

protected:
    void Start() override;
    FireData NextShot() override { return lH; }
    Fight::Armor::ISimpleArmor* Eligible(const engine::RaycastHit2D& hit, std::int32_t lane) const override;
    void ShowTracer(glm::vec2 start, glm::vec2 end) override;
    void TracksOn() override;
    void TracksOff() override;

private:
    engine::Routine FireWhenOrdered();

    Params::AirplaneTagName _tagName = Params::AirplaneTagName::Null;
    engine::Ref<engine::LineRenderer> track_renderer;
    FireData lH;
};

}  // namespace Game::Airplane::Weapons
