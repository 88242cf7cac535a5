/*
 * Lends the direction input to an animated knob while the component is enabled. OnEnable begins in
 * the paused state and subscribes to the tutorial's pause signal; OnPaused then sets the flag and
 * the animation speed together, and FixedUpdate forwards the knob's position only while the flag
 * is clear. OnDisable drops the subscription and brings the player's stick back.
 */
#include "gameplay/tutorials/TutorJoystickController.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/scenario/SceneController.h"
#include "gameplay/tutorials/TutorialBController.h"

namespace Game::Tutorials {

namespace {

// The log reads as the platform's own formatting of a bool and a float: "True", "0", "1".
std::string BoolText(bool value) { return value ? "True" : "False"; }

// std::to_string writes six decimals, so 1.0f starts as 1.000000, loses its trailing zeros and
// then the dot, and ends as 1; 0.0f ends as 0 because the search stops at the dot.
std::string SpeedText(float speed) {
    std::string text = std::to_string(speed);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void TutorJoystickController::OnEnable() {
    if (auto* stick = defaultJoystick.Get()) stick->SetActive(false);
    // The lookup runs on the first enable only; if the scene's tutorial is of another type the
    // reference stays empty and no pause signal arrives.
    if (!lookedUp_) {
        lookedUp_ = true;
        auto* scene = Scenario::SceneController::Instance();
        if (auto* tutorial = dynamic_cast<TutorialBController*>(scene ? scene->TutorialController() : nullptr))
            _tutorialController = engine::Ref<TutorialBController>(tutorial);
    }
    if (auto* tutorial = _tutorialController.Get()) {
        const engine::Ref<TutorJoystickController> self(this);
        pausedHandler_ = tutorial->onPaused.Connect([self](std::int32_t stage, bool paused) {
            if (auto* stick = self.Get()) stick->OnPaused(stage, paused);
        });
    }
    // The trigger is set at speed zero, so the motion is held until OnPaused receives false.
    if (auto* anim = animator.Get()) {
        anim->SetTrigger(kPlayTrigger);
        anim->speed = 0.0f;
    }
    _paused = true;
    if (auto* input = directionInput.Get()) input->SetIsControlSet(true);
}

void TutorJoystickController::FixedUpdate() {
    if (_paused) return;
    auto* input = directionInput.Get();
    auto* knob = rectTransform.Get();
    if (input && knob) input->OnJoystickValueChanged(knob->anchoredPosition());
}

void TutorJoystickController::OnPaused(std::int32_t stage, bool paused) {
    _paused = paused;
    const float speed = paused ? 0.0f : 1.0f;
    if (auto* anim = animator.Get()) anim->speed = speed;
    engine::Log::Info("State '" + std::to_string(stage) + "' has state '" + BoolText(paused) + "' and speed '" +
                      SpeedText(speed) + "'");
}

void TutorJoystickController::OnDisable() {
    if (auto* tutorial = _tutorialController.Get(); tutorial && pausedHandler_)
        tutorial->onPaused.Disconnect(pausedHandler_);
    pausedHandler_ = 0;
    if (auto* stick = defaultJoystick.Get()) stick->SetActive(true);
    if (auto* input = directionInput.Get()) {
        // Centres the stick before control is released, so the knob's last position is not the
        // last value sent.
        input->OnJoystickValueChanged({0.0f, 0.0f});
        input->SetIsControlSet(false);
    }
}

}  // namespace Game::Tutorials

WL_DEFINE_FIELDS(Game::Tutorials::TutorJoystickController, engine::Behaviour, defaultJoystick, directionInput, animator,
                 rectTransform)
