#pragma once
// The constructor's flight: the player flies the airplane whose wing and rudder were placed in the wing editor (the
// surfaces apply the placement themselves); the mode only measures the distance flown from where the airplane was
// placed, and its record saver adds that distance to the statistics when the flight ends.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/IInitializableController.h"

namespace Game::Modes::Constructor {

class ConstructorModeController : public engine::Behaviour, public Core::IInitializableController {
public:
    std::int16_t sortId = 0;

    std::int16_t SortId() const override { return sortId; }
    bool WasDestroyed() const override { return _wasDestroyed; }
    /// Installs the record saver and starts the distance once the airplane is loaded.
    void Initialize() override;
    /// The record saver: `Statistics::TotalDistance` grows by the distance flown (km). Nothing without the scene's
    /// distance controller.
    static void SaveRecord();

    WL_FIELDS(ConstructorModeController)

protected:
    void OnDestroy() override;

private:
    engine::Routine WaitForAirplane();

    bool _wasDestroyed = false;
};

}  // namespace Game::Modes::Constructor
