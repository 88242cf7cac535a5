#pragma once
// The demonstration stick of tutorial B: while it is on, it hides the player's stick area and flies the airplane
// with an animated knob, each physics step feeding the knob's position to the direction input as a held stick.
// Tutorial B's pauses stop and start the knob's animation.
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/controls/AirplaneDirectionInput.h"

namespace Game::Tutorials {

class TutorialBController;

class TutorJoystickController : public engine::Behaviour {
public:
    static constexpr const char* kPlayTrigger = "Play";

    /// The player's stick area.
    engine::Ref<engine::GameObject> defaultJoystick;
    engine::Ref<Controls::AirplaneDirectionInput> directionInput;
    /// Plays the knob's motion.
    engine::Ref<engine::Animator> animator;
    /// The animated knob (canvas units).
    engine::Ref<engine::RectTransform> rectTransform;

    bool Paused() const { return _paused; }
    void OnPaused(std::int32_t stage, bool paused);

    WL_FIELDS(TutorJoystickController)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    bool _paused = true;
    bool lookedUp_ = false;
    engine::Ref<TutorialBController> _tutorialController;
    engine::Signal<std::int32_t, bool>::Id pausedHandler_ = 0;
};

}  // namespace Game::Tutorials
