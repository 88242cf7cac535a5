#pragma once
// The free flight's read-out of the distance to the mission target, along the level (km, never negative). While
// enabled it follows the mode's distance updates (once a second).
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Text;
}

namespace Game::Modes::Free {

class MissionDistanceController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> distanceToObjectText;

    /// The target's distance from the start (km).
    void SetUp(float objectPosition) { _objectPosition = objectPosition; }
    /// |target - distance| for the distance flown `distance` (km), shown with two decimals.
    void UpdateDistance(float distance);
    float DistanceToObject() const { return distanceToObject_; }
    float ObjectPosition() const { return _objectPosition; }

    WL_FIELDS(MissionDistanceController)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _objectPosition = 0.0f;
    float distanceToObject_ = 0.0f;
    engine::Signal<float>::Id connection_ = 0;
};

}  // namespace Game::Modes::Free
