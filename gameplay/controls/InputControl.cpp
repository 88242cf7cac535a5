/*
 * Joins the on-screen flight widgets to the airplane, guns and boosters through replaceable source
 * functions. Awake installs those functions, and each looks up the registered instance again when
 * called; Start then attaches the listeners of the scene's buttons. Throttle changes and the flaps
 * and brakes presses go out on two signals, the control's own first and the one in PartSources
 * second, and the button markers change only when a listener confirms. Gun actions live as entries
 * of one fire trigger and are addressed by position, so the order of adding and removing entries
 * matters.
 */
#include "gameplay/controls/InputControl.h"

#include <memory>
#include <utility>

#include "aircraft/boosters/BoosterSources.h"
#include "aircraft/components/GearComponent.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/IBombController.h"
#include "engine/base/StaticState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/controls/IEngineBoostDisplay.h"

namespace Game::Controls {

namespace {

using Airplane::Components::GearComponent;
using Airplane::Components::PartSources;
using Boosters::Utils::BoosterTypes;

// Holds the one sound action shared by all controls. As a local static it is built on first use,
// so the static setter can fill it before any InputControl exists.
std::function<void()>& EmptyGunsSound() {
    static std::function<void()> sound;
    return sound;
}

engine::StaticReset reset{[] { EmptyGunsSound() = nullptr; }};

// The scene's first component implementing T, inactive objects included, as a handle to check at use.
template <typename T>
engine::Ref<engine::Component> FindInScene() {
    // T is an interface that need not derive from Component, so the object found is cross-cast to
    // Component to be kept in a Ref. After the first match the remaining objects are skipped; no
    // match gives an empty handle.
    engine::Component* found = nullptr;
    engine::Runtime::Current().ForEachObject([&](engine::GameObject& object) {
        if (found) return;
        if (auto* component = dynamic_cast<engine::Component*>(object.GetComponent<T>())) found = component;
    });
    return engine::Ref<engine::Component>(found);
}

// Casts the kept component back to the interface at each use. An empty handle gives null, so
// callers test the result before every call.
template <typename T>
T* As(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<T*>(ref.Get());
}

// An empty action still takes up an entry that does nothing when it fires. This keeps the
// positions recorded by Fire_Subscribe right even if the press or release is missing.
void AddEntry(engine::EventTrigger& trigger, engine::EventTriggerType type, std::function<void()> action) {
    engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener([action = std::move(action)](engine::BaseEventData&) {
        if (action) action();
    });
    trigger.triggers.push_back(std::move(entry));
}

void ShowText(const char* textId) { PartSources::ShowButtonText(textId); }

// A confirmation that acts on the first call only: every surface that applied one press confirms it, and the marker
// and its text must follow the press, not the number of surfaces.
std::function<void()> OncePerPress(std::function<void()> confirm) {
    // The flag is shared because copying a std::function copies its captures: with a plain bool,
    // each copy could confirm once. It is set before the call, so a confirmation that leads back
    // here does nothing.
    auto done = std::make_shared<bool>(false);
    return [done, confirm = std::move(confirm)] {
        if (*done) return;
        *done = true;
        confirm();
    };
}

}  // namespace

void InputControl::SetEmptyGunsSound(std::function<void()> playWhenAllEmpty) {
    EmptyGunsSound() = std::move(playWhenAllEmpty);
}

void InputControl::Awake() {
    Singleton<InputControl>::Awake();
    // A second instance that did not register stops here and leaves the installed sources as they
    // are.
    if (!IsRegisteredInstance()) return;
    // The airplane reads whichever flight controls are registered when it asks.
    Airplane::Controls::AirplaneInput::SetSource([] { return static_cast<Airplane::Controls::IAirplaneInput*>(Instance()); });
    PartSources::SetThrottle([] {
        const InputControl* input = Instance();
        return input ? input->Module() : 0.0f;
    });
    // The guns bind their fire groups and the empty-magazine entry to whichever controls are registered.
    using Airplane::Weapons::GunSources;
    // The sound is stored even when no controls are registered, but the trigger entry is added
    // only to registered ones. The entry reads the stored sound at press time, so a replaced sound
    // is heard without another entry.
    GunSources::SetFireEmptySoundSubscribe([](GunSources::Action onPress) {
        SetEmptyGunsSound(std::move(onPress));
        if (auto* input = Instance()) input->Fire_EmptySoundSubscribe();
    });
    GunSources::SetFireSubscribe([](GunSources::Action press, GunSources::Action release, Common::ArrayIndexes& at) {
        if (auto* input = Instance()) input->Fire_Subscribe(std::move(press), std::move(release), at);
    });
    GunSources::SetFireUnSubscribe([](int index) {
        if (auto* input = Instance()) input->Fire_UnSubscribe(index);
    });
    Boosters::BoosterSources::SetButtons([](BoosterTypes type, Boosters::BoosterSources::Action action) {
        if (auto* input = Instance()) input->SetUpBoosterAction(type, std::move(action));
    });
}

void InputControl::Start() {
    if (auto* direction = directionInput.Get()) direction->Initialize();

    if (auto* trigger = engineBoostTrigger.Get()) {
        // The display is searched for once, and both callbacks keep the handle and check it on
        // each event. Without a display the error is logged here and the button's presses do
        // nothing.
        const auto display = FindInScene<IEngineBoostDisplay>();
        if (!display.Get()) engine::Log::Error("The engine-boost button has no flight display to drive: " + Path());
        AddEntry(*trigger, engine::EventTriggerType::PointerDown, [display] {
            if (auto* d = As<IEngineBoostDisplay>(display)) d->BoostEngine_Set();
        });
        AddEntry(*trigger, engine::EventTriggerType::PointerUp, [display] {
            if (auto* d = As<IEngineBoostDisplay>(display)) d->BoostEngine_Drop();
        });
    }

    // The listeners capture a handle instead of a bare this pointer, so a click that arrives when
    // the handle no longer yields the control is ignored.
    const engine::Ref<InputControl> self(this);
    if (auto* button = btnFlap.Get()) button->onClick.AddListener([self] {
        if (auto* input = self.Get()) input->FlapsClick();
    });
    if (auto* button = btnGear.Get()) button->onClick.AddListener([self] {
        if (auto* input = self.Get()) input->GearClick();
    });
    if (auto* button = btnBreak.Get()) button->onClick.AddListener([self] {
        if (auto* input = self.Get()) input->BreaksClick();
    });
    if (auto* button = bombButton.Get()) {
        // Bomb clicks go straight to the controller found here, without the button event or a
        // confirmation.
        const auto bombs = FindInScene<Airplane::Weapons::IBombController>();
        if (!bombs.Get()) engine::Log::Error("The bomb button has no bomb controller to drop from: " + Path());
        button->onClick.AddListener([bombs] {
            if (auto* controller = As<Airplane::Weapons::IBombController>(bombs)) controller->CreateBomb();
        });
    }
}

float InputControl::Module() const {
    const RadialSlider* slider = radialSlider.Get();
    return slider ? slider->EngineValue() : 0.0f;
}

bool InputControl::TouchStarted() const {
    const AirplaneDirectionInput* direction = directionInput.Get();
    return direction && direction->IsControlSet();
}

// Without a direction widget the answer is level flight to the right, still a unit vector, so the
// airplane never gets a zero direction from this fallback.
glm::vec2 InputControl::Direction() const {
    const AirplaneDirectionInput* direction = directionInput.Get();
    return direction ? direction->Direction() : glm::vec2(1.0f, 0.0f);
}

void InputControl::SetSliderModule(bool active) {
    if (auto* slider = radialSlider.Get()) slider->SetState(active);
}

void InputControl::RaiseSliderValueChanged(float value) {
    onSliderValueChanged(value);
    PartSources::ThrottleChanged()(value);
}

// Both signals carry the same confirmation, so listeners on each may call it for one press. That
// is why the click handlers wrap it in OncePerPress.
void InputControl::RaiseButtonPressed(const std::string& key, const std::function<void()>& confirm) {
    onButtonPressed(key, confirm);
    PartSources::ButtonPressed()(key, confirm);
}

void InputControl::Fire_EmptySoundSubscribe() {
    if (auto* trigger = trgr_fire.Get()) AddEntry(*trigger, engine::EventTriggerType::PointerDown, [] {
        if (EmptyGunsSound()) EmptyGunsSound()();
    });
}

void InputControl::Fire_EmptySoundUnsubscribe() {
    auto* trigger = trgr_fire.Get();
    if (trigger && !trigger->triggers.empty()) trigger->triggers.erase(trigger->triggers.begin());
}

// Each position is the trigger's size just before its entry is appended. With only the empty-gun
// entry present, the press gets index 1 and the release index 2. Without a fire trigger, nothing
// is written to the positions.
void InputControl::Fire_Subscribe(Action press, Action release, Common::ArrayIndexes& positions) {
    auto* trigger = trgr_fire.Get();
    if (!trigger) return;
    positions.Set(static_cast<std::int32_t>(trigger->triggers.size()));
    AddEntry(*trigger, engine::EventTriggerType::PointerDown, std::move(press));
    positions.Set(static_cast<std::int32_t>(trigger->triggers.size()));
    AddEntry(*trigger, engine::EventTriggerType::PointerUp, std::move(release));
}

// The negative test comes before the cast to an unsigned size. Positions are not stable: with
// entries 0 to 4, removing 1 turns old entry 2 into 1, so a pair held at 1 and 2 must be removed
// from the higher index down.
void InputControl::Fire_UnSubscribe(int index) {
    auto* trigger = trgr_fire.Get();
    if (!trigger || index < 0 || static_cast<std::size_t>(index) >= trigger->triggers.size()) return;
    trigger->triggers.erase(trigger->triggers.begin() + index);
}

// Null stands both for an unassigned button and for a type outside the three cases;
// SetUpBoosterAction then does nothing.
engine::Button* InputControl::BoosterButton(BoosterTypes type) const {
    switch (type) {
        case BoosterTypes::Rockets: return rocketBoosterButton.Get();
        case BoosterTypes::ReactiveForce: return reactiveForceBoosterButton.Get();
        case BoosterTypes::TimeFreeze: return timeFreezeBoosterButton.Get();
    }
    return nullptr;
}

void InputControl::SetUpRocketBoosterAction(Action action) { SetUpBoosterAction(BoosterTypes::Rockets, std::move(action)); }

void InputControl::SetUpReactiveForceBoosterAction(Action action) {
    SetUpBoosterAction(BoosterTypes::ReactiveForce, std::move(action));
}

void InputControl::SetUpTimeFreezeBoosterAction(Action action) {
    SetUpBoosterAction(BoosterTypes::TimeFreeze, std::move(action));
}

void InputControl::SetUpBoosterAction(BoosterTypes type, Action action) {
    engine::Button* button = BoosterButton(type);
    if (!button) return;
    if (!action) {
        button->gameObject().SetActive(false);
        return;
    }
    // Old listeners go first, otherwise setting a booster up twice would make one click run both
    // actions and use two boosters.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([type, action = std::move(action), target = engine::Ref<engine::Button>(button)] {
        if (auto* b = target.Get()) b->gameObject().SetActive(false);
        action();
        // The action has already run by now, so a missing settings manager only skips the
        // counting. Otherwise a count of 3 becomes 2.
        if (!Settings::MainSettingsManager::HasInstance()) {
            engine::Log::Error("A booster was used without a settings manager to count it");
            return;
        }
        auto& boosters = Settings::MainSettingsManager::GameSettings().boostersInfo;
        std::shared_ptr<Settings::Game::Models::BaseBoosterModel> model;
        if (boosters.TryGetBoosterModel(type, model) && model) model->SetCount(model->Count() - 1);
    });
    button->gameObject().SetActive(true);
}

// The click itself changes no marker: it raises the event, and the marker flips only when a
// listener confirms. A hidden marker is shown with the text "FlapsOn". A second confirmation of
// the same press would flip it back, which OncePerPress prevents.
void InputControl::FlapsClick() {
    if (Airplane::Upgrades::UpgradeSources::CurrentAirplane() == Airplane::Params::AirplaneType::SPAD_S7) {
        ShowText("FlapsUnavailable");
        return;
    }
    const engine::Ref<engine::GameObject> marker = btn_flap_isActive;
    RaiseButtonPressed(kFlapsKey, OncePerPress([marker] {
                           auto* shown = marker.Get();
                           const bool on = shown && !shown->activeSelf();
                           if (shown) shown->SetActive(on);
                           ShowText(on ? "FlapsOn" : "FlapsOff");
                       }));
}

// Unlike flaps and brakes, the gear raises no event and waits for no confirmation. The status is
// reversed first and the marker is then set from the new status, so the two agree.
void InputControl::GearClick() {
    if (!GearComponent::Instance()) {
        ShowText("GearUnavailable");
        return;
    }
    GearComponent::SetEnableStatus(GearComponent::ReverseEnableStatus());
    if (auto* marker = btn_gear_isActive.Get())
        marker->SetActive(GearComponent::EnableStatus() == GearComponent::GearEnableStatus::On);
}

void InputControl::BreaksClick() {
    // The instance test comes first, so the alive status is read only when a gear exists.
    if (!GearComponent::Instance() || GearComponent::AliveStatus() == GearComponent::GearAliveStatus::Killed) {
        ShowText("BreaksUnavailable");
        return;
    }
    const engine::Ref<engine::GameObject> marker = btn_break_isActive;
    RaiseButtonPressed(kBreaksKey, OncePerPress([marker] {
                           // The brake status is read inside the confirmation, after the listener
                           // applied the change. Reading it before the event would show the state
                           // from before the press.
                           const bool on = GearComponent::BreakActivityStatus() == GearComponent::BreakStatus::Active;
                           if (auto* shown = marker.Get()) shown->SetActive(on);
                           ShowText(on ? "BreaksOn" : "BreaksOff");
                       }));
}

}  // namespace Game::Controls

WL_DEFINE_FIELDS(Game::Controls::InputControl, Core::SingletonBase, directionInput, radialSlider, engineBoostTrigger,
                 trgr_fire, bombButton, btnFlap, btnGear, btnBreak, btn_flap_isActive, btn_gear_isActive,
                 btn_break_isActive, rocketBoosterButton, reactiveForceBoosterButton, timeFreezeBoosterButton)
