#pragma once
// The company arrow to the next airdrome flag ahead. It is shown from `activateBeforeFlagTime` seconds of flight
// before the flag (at the airplane's present horizontal speed) until `deactivateBeforeFlagDistance` before it, and
// hidden at rest and behind the flag. While it is enabled, a repair relaunch makes it look for the next flag.
#include "engine/scene/Reflection.h"
#include "gameplay/display/BasePointerController.h"

namespace Game::Display {

class AirdromePointerController : public BasePointerController {
public:
    /// Seconds of flight before the flag from which the arrow is shown.
    float activateBeforeFlagTime = 10.0f;
    /// World units before the flag at which the arrow is hidden.
    float deactivateBeforeFlagDistance = 5.0f;

    /// The show rule: `distance` (flag x - own x) and `horizontalSpeed` in world units (per second).
    static bool DistanceAppropriate(float distance, float horizontalSpeed, float activateBeforeFlagTime,
                                    float deactivateBeforeFlagDistance);

    WL_FIELDS(AirdromePointerController)

protected:
    bool IsDistanceAppropriate() override;
    engine::Transform* SetUpTarget() override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Display
