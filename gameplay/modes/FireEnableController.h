#pragma once
// The air-defence fire button over its recharge bar. A tap fires k guns, k being the first border of
// `progressBoarders` (ascending) that the bar's fill is below, or the last index when the bar is past them all:
// below the first border nothing fires. The k guns that fired longest ago go (never-fired guns first, ties in the
// guns' order), the bar empties and refills over `t_fullRestore` seconds of game time.
//
// At most as many guns as there are can fire: more borders than guns + 1 is an error at start (logged with the
// object's path), and the button then does nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

namespace Game::Airplane::Weapons {
class AntiaircraftGunController;
}

namespace Game::Modes {

struct AntiaircraftGunTimeFire {
    std::int32_t index = 0;
    engine::Ref<Airplane::Weapons::AntiaircraftGunController> gun;
    /// Game time of the gun's last shot, seconds (0: never).
    float time = 0.0f;
};

class FireEnableController : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    std::vector<engine::Ref<Airplane::Weapons::AntiaircraftGunController>> guns;
    /// Ascending fills (0 to 1) of the bar: index i fires i guns.
    std::vector<float> progressBoarders;
    /// The recharge bar; its fill runs from 0 to 1.
    engine::Ref<engine::Image> readyProgress;
    /// Seconds of game time from an empty to a full bar.
    float t_fullRestore = 2.0f;

    /// The guns that fire now: the border index the bar's fill reaches.
    std::int32_t GunsReady() const;
    void Fire();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    const std::vector<AntiaircraftGunTimeFire>& LastTimeFireInvoked() const { return lastTimeFireInvoked; }
    bool IsRestoring() const { return restoreInvoked; }

    WL_FIELDS(FireEnableController)
    WL_METHODS(FireEnableController, engine::Behaviour, WL_METHOD(FireEnableController, Fire))

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Restore();

    std::vector<AntiaircraftGunTimeFire> lastTimeFireInvoked;
    bool restoreInvoked = false;
    bool ready_ = false;
};

}  // namespace Game::Modes
