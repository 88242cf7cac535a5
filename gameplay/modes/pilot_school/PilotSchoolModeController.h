#pragma once
// The pilot school's lesson: one landing. A live read-out shows the airplane's vertical speed (displayed units, every
// 0.3 s of game time), and the vertical speed at touch-down is captured for the end panel.
//
// Capture: locked for the first 3 s of game time after the airplane loaded (the airplane settles on its wheels at
// the start, and those contacts are no landing), then each capturing contact of the airplane's crash sensors
// overwrites `FixedDivingSpeed` with the last read-out (so at most 0.3 s old), until a crash stage or the
// successful landing fixes it for the rest of the flight.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/IInitializableController.h"
#include "foundation/core/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Game::Airplane::Controls::Controllers {
class MainAirplaneController;
}

namespace Game::Modes::PilotSchool {

class PilotSchoolModeController : public Core::Singleton<PilotSchoolModeController>,
                                  public Core::IInitializableController {
public:
    /// Seconds of game time between two read-outs.
    static constexpr float kUpdatePeriod = 0.3f;
    /// Seconds of game time after the airplane loaded before a contact is captured.
    static constexpr float kCaptureLock = 3.0f;

    std::int16_t sortId = 0;
    engine::Ref<engine::GameObject> modeInfoObject;
    engine::Ref<engine::Text> divingSpeedText;
    /// The one-time school tutorial and its close button.
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::Button> closeTutorialButton;

    std::int16_t SortId() const override { return sortId; }
    bool WasDestroyed() const override { return _wasDestroyed; }
    void Initialize() override;

    /// The read-out: the airplane's vertical speed in displayed units (world units/s x 9.72).
    void UpdateDivingSpeedUi();
    /// The read-out's text: a space, then one decimal; a negative value starts with its sign before that space
    /// ("- 12.3"), as the display's number patterns put it; a value that rounds to 0 shows " 0.0".
    static std::string DivingSpeedText(float divingSpeed);
    /// A capturing contact: the last read-out becomes the touch-down speed, unless captures are refused.
    void CatchDivingSpeed();
    /// Refuses further captures, so the captured speed stays.
    void FixDivingSpeed();

    /// The captured touch-down vertical speed (displayed units); none until captured.
    std::optional<float> FixedDivingSpeed() const { return _fixedDivingSpeed; }
    float DivingSpeed() const { return _divingSpeed; }
    bool IsFixed() const { return _isFixed; }

    WL_FIELDS(PilotSchoolModeController)
    WL_METHODS(PilotSchoolModeController, Core::Singleton<PilotSchoolModeController>,
               WL_METHOD(PilotSchoolModeController, UpdateDivingSpeedUi))

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine WaitForAirplane();
    void CloseTutorial();

    engine::Ref<Airplane::Controls::Controllers::MainAirplaneController> _airplane;
    float _divingSpeed = 0.0f;
    std::optional<float> _fixedDivingSpeed;
    bool _isFixed = true;
    bool _wasDestroyed = false;
};

}  // namespace Game::Modes::PilotSchool
