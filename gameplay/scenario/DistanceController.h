#pragma once
// How far the player airplane has flown from where its distance started (where it was placed, or where a mode
// started its flight), in displayed kilometres; never negative.
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Game::Scenario {

class DistanceController : public Core::Singleton<DistanceController> {
public:
    /// World units: the horizontal position of the player airplane's hub object, 0 without a player airplane.
    static float CurrentPosition();
    /// Starts the distance at `CurrentPosition`. While enabled, every loaded player airplane calls it.
    void SetUpPosition();
    /// Kilometres: max(0, CurrentPosition - start) x DISTANCE_SCALER.
    float GetDistance() const;

    float StartPosition() const { return _startPosition; }

    WL_FIELDS(DistanceController)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _startPosition = 0.0f;
};

}  // namespace Game::Scenario
