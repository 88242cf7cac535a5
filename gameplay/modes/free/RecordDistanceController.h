#pragma once
// The free flight's distance read-out: the current distance and the record, which follows the current distance
// once it is beaten. While enabled it follows the mode's distance updates (once a second).
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Text;
}

namespace Game::Modes::Free {

class RecordDistanceController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> currentDistanceText;
    engine::Ref<engine::Text> recordDistanceText;

    /// Kilometres.
    float CurrentDistance() const { return currentDistance_; }
    /// Values at or below 0 become 0; a value above the record raises the record with it.
    void SetCurrentDistance(float value);
    /// Kilometres.
    float RecordDistance() const { return recordDistance_; }
    void SetRecordDistance(float value);

    WL_FIELDS(RecordDistanceController)

protected:
    /// Takes the stored record and follows the distance updates.
    void OnEnable() override;
    void OnDisable() override;

private:
    float currentDistance_ = 0.0f;
    float recordDistance_ = 0.0f;
    engine::Signal<float>::Id connection_ = 0;
};

}  // namespace Game::Modes::Free
