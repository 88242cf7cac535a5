#pragma once
// The game scene's flight controls and the only thing the player airplane reads its input from: the throttle, the
// wanted direction and the touch state (polled), the flaps and brakes buttons (an event with a confirmation), and
// the fire and booster buttons, whose actions the airplane hands over. The widgets know nothing of the airplane.
//
// When it registers it becomes the airplane's input (`AirplaneInput`, `PartSources`) and the boosters' buttons
// (`BoosterSources`); the wiring to the widgets, the flight display and the bomb controller happens once at start.
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "aircraft/controllers/AirplaneInput.h"
#include "engine/base/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "foundation/common/ArrayIndexes.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/GameEnums.h"
#include "gameplay/controls/AirplaneDirectionInput.h"
#include "gameplay/controls/RadialSlider.h"

namespace Game::Controls {

class InputControl : public Core::Singleton<InputControl>, public Airplane::Controls::IAirplaneInput {
public:
    using Action = std::function<void()>;

    /// Button keys of `onButtonPressed`.
    static constexpr const char* kFlapsKey = "flaps";
    static constexpr const char* kBreaksKey = "breaks";

    /// Raised with a button key and the confirmation that the listener owning the key calls once it applied the
    /// change. Raised on this event and on `PartSources::ButtonPressed`, where the airplane's parts listen.
    engine::Signal<const std::string&, const std::function<void()>&> onButtonPressed;
    /// Raised with the throttle after it is stored (also on `PartSources::ThrottleChanged`).
    engine::Signal<float> onSliderValueChanged;

    engine::Ref<AirplaneDirectionInput> directionInput;
    engine::Ref<RadialSlider> radialSlider;
    engine::Ref<engine::EventTrigger> engineBoostTrigger;
    engine::Ref<engine::EventTrigger> trgr_fire;
    engine::Ref<engine::Button> bombButton;
    engine::Ref<engine::Button> btnFlap;
    engine::Ref<engine::Button> btnGear;
    engine::Ref<engine::Button> btnBreak;
    /// Shown on their buttons while the function is on.
    engine::Ref<engine::GameObject> btn_flap_isActive;
    engine::Ref<engine::GameObject> btn_gear_isActive;
    engine::Ref<engine::GameObject> btn_break_isActive;
    engine::Ref<engine::Button> rocketBoosterButton;
    engine::Ref<engine::Button> reactiveForceBoosterButton;
    engine::Ref<engine::Button> timeFreezeBoosterButton;

    // ---- the airplane's reads ----
    /// The throttle, 0 idle to 1 full.
    float Module() const override;
    /// True while a finger holds the flight stick.
    bool TouchStarted() const override;
    /// The wanted flight direction, a unit vector.
    glm::vec2 Direction() const override;

    // ---- operations ----
    /// Full throttle (true) or idle (false).
    void SetSliderModule(bool active);
    /// Entry 0 of the fire trigger: a press plays the empty-gun sound when every gun pair is empty.
    void Fire_EmptySoundSubscribe();
    void Fire_EmptySoundUnsubscribe();
    /// Appends a press and a release entry; their indexes go to `positions`.
    void Fire_Subscribe(Action press, Action release, Common::ArrayIndexes& positions);
    /// Removes the entry at `index` (later ones move up); an index beyond the entries does nothing.
    void Fire_UnSubscribe(int index);
    /// No action hides the booster's button; with one, a click hides it, runs the action and uses one booster.
    void SetUpRocketBoosterAction(Action action);
    void SetUpReactiveForceBoosterAction(Action action);
    void SetUpTimeFreezeBoosterAction(Action action);
    void SetUpBoosterAction(Boosters::Utils::BoosterTypes type, Action action);

    /// The button handlers.
    void FlapsClick();
    void GearClick();
    void BreaksClick();

    /// Called by the throttle whenever its value is set.
    void RaiseSliderValueChanged(float value);

    /// Plays the empty-gun sound (`PairGunMachineComponents`); the game scene fills it. Reset with the flight's
    /// static state; without a source a press of empty guns is silent.
    static void SetEmptyGunsSound(std::function<void()> playWhenAllEmpty);

    WL_FIELDS(InputControl)

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Button* BoosterButton(Boosters::Utils::BoosterTypes type) const;
    void RaiseButtonPressed(const std::string& key, const std::function<void()>& confirm);
};

}  // namespace Game::Controls
