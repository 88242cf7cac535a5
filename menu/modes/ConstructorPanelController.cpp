/*
 * Translates between slider positions and the stored wing and rudder set-ups, and launches a
 * constructor flight from them. Start checks the sliders, then has each editor hook its sliders to
 * its picture and show the saved set-up; Apply reads the sliders back, stores both set-ups and
 * hands a new launch to the holder. Offsets are multiplied by the slider range when shown and
 * divided by it when stored, so the two directions must stay each other's inverse.
 */
#include "menu/modes/ConstructorPanelController.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "menu/shell/Extensions.h"

namespace Menu::UI::Modes {

namespace {

using ::Settings::Game::Models::ConstructorModeInfo;
using ::Settings::Game::Models::WingSetUpData;

// Returns a reference into the loaded progress record, so what Apply sets through it changes that
// record directly.
ConstructorModeInfo& ConstructorRecord() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("ConstructorPanelController: no progress record is loaded");
    return progress->gameModeInfos.constructorModeInfo;
}

// One NaN or infinity among the three numbers is enough to reject the set-up.
bool Finite(const WingSetUpData& data) {
    return std::isfinite(data.DeltaPosition().x) && std::isfinite(data.DeltaPosition().y) &&
           std::isfinite(data.Euler());
}

}  // namespace

// ------------------------------------------------------------------------------------------- one surface

float UiWingSettings::Range(const engine::Ref<engine::Slider>& slider) {
    // A missing slider counts as range 0. NewSettings then computes 0 / 0 for it, which is NaN,
    // and Finite turns the set-up down.
    const auto* live = slider.Get();
    return live ? live->maxValue() - live->minValue() : 0.0f;
}

const char* UiWingSettings::UnusableSlider() const {
    if (!sliderX.Get() || !(Range(sliderX) != 0.0f)) return "sliderX";
    if (!sliderY.Get() || !(Range(sliderY) != 0.0f)) return "sliderY";
    // The angle is stored as the slider value itself and never divided by a range, so only a
    // missing slider matters here.
    if (!sliderAngle.Get()) return "sliderAngle";
    return nullptr;
}

void UiWingSettings::Initialize(const engine::Ref<ConstructorPanelController>& owner,
                                UiWingSettings ConstructorPanelController::*member) {
    // Has to be read before SetUp below moves the picture, since the offsets are added to this
    // position. A second Initialize would take the moved position as the start and add the
    // listeners again.
    if (auto* picture = transform.Get()) startPosition_ = picture->anchoredPosition();
    const auto subscribe = [&](const engine::Ref<engine::Slider>& slider, void (UiWingSettings::*set)(float)) {
        auto* live = slider.Get();
        if (!live) return;
        // This listener outlives the call, so it copies the handle, member pointer and setter,
        // while the outer lambda can capture by reference because it runs only in here.
        live->onValueChanged.AddListener([owner, member, set](float value) {
            if (auto* panel = owner.Get()) ((panel->*member).*set)(value);
        });
    };
    subscribe(sliderX, &UiWingSettings::SetX);
    subscribe(sliderY, &UiWingSettings::SetY);
    subscribe(sliderAngle, &UiWingSettings::SetAngle);
    SetUp(LastSettings());
}

void UiWingSettings::SetUp(const WingSetUpData& data) {
    // A slider already at the value stays silent, so the picture is placed here as well.
    if (auto* x = sliderX.Get()) {
        x->set_value(data.DeltaPosition().x);
        // Reads the value back from the slider instead of using the one in data, so the picture
        // matches what the slider really holds.
        SetX(x->value());
    }
    if (auto* y = sliderY.Get()) {
        y->set_value(data.DeltaPosition().y);
        SetY(y->value());
    }
    if (auto* angle = sliderAngle.Get()) {
        angle->set_value(data.Euler());
        SetAngle(angle->value());
    }
}

void UiWingSettings::Clear() { SetUp(BaseSettings()); }

void UiWingSettings::SetX(float x) {
    auto* picture = transform.Get();
    if (!picture) return;
    // Adds to the remembered start, not to the current x, so repeated calls don't add up: with
    // start 10, SetX(5) gives 15 however often it runs. The current y is kept, which leaves the
    // two axes independent.
    picture->set_anchoredPosition({startPosition_.x + x, picture->anchoredPosition().y});
}

void UiWingSettings::SetY(float y) {
    auto* picture = transform.Get();
    if (!picture) return;
    picture->set_anchoredPosition({picture->anchoredPosition().x, startPosition_.y + y});
}

void UiWingSettings::SetAngle(float a) {
    if (auto* picture = transform.Get()) picture->set_localEulerAngles({0.0f, 0.0f, a});
}

WingSetUpData UiWingSettings::NewSettings() const {
    const auto value = [](const engine::Ref<engine::Slider>& slider) {
        const auto* live = slider.Get();
        return live ? live->value() : 0.0f;
    };
    // A slider from -50 to 50 standing at 25 gives 25 / 100 = 0.25, and LastSettings turns that
    // back into 0.25 * 100 = 25. The fraction is measured from 0, not from the slider's minimum.
    return WingSetUpData({value(sliderX) / Range(sliderX), value(sliderY) / Range(sliderY)}, value(sliderAngle));
}

WingSetUpData UiWingSettings::BaseSettings() const {
    return type == WingType::Wing ? WingSetUpData::WingBase() : WingSetUpData::RudderBase();
}

WingSetUpData UiWingSettings::LastSettings() const {
    // The number behind type selects the saved entry, while Apply stores under WING and RUDDER, so
    // these values have to agree for a set-up to be found again.
    const auto& saved = ConstructorRecord().GetWingData(static_cast<int>(type));
    if (!Finite(saved)) {
        engine::Log::Error("Wing editor: the saved " + std::string(type == WingType::Wing ? "wing" : "rudder") +
                           " set-up is not a number; showing the base set-up");
        // The base set-up goes to the sliders as it is; only a saved offset is scaled by the
        // ranges.
        return BaseSettings();
    }
    return WingSetUpData({saved.DeltaPosition().x * Range(sliderX), saved.DeltaPosition().y * Range(sliderY)},
                         saved.Euler());
}

// ------------------------------------------------------------------------------------------- the panel

void ConstructorPanelController::Start() {
    // Both editors are checked before any wiring, and each reports just its first unusable slider.
    // The panel is still wired afterwards, so the pictures can be moved even when the start is
    // off.
    for (const auto* editor : {&uiWingSettings, &uiRudderSettings}) {
        if (const char* slider = editor->UnusableSlider()) {
            engine::Log::Error("Wing editor " + Path() + ": the " +
                               (editor == &uiWingSettings ? "uiWingSettings" : "uiRudderSettings") + "." + slider +
                               " has no range (its minimum equals its maximum, or it is missing); the start is off");
            usable_ = false;
        }
    }
    const engine::Ref<ConstructorPanelController> self(this);
    // The member pointer must name the same editor the call is made on, or its sliders would move
    // the other picture.
    uiWingSettings.Initialize(self, &ConstructorPanelController::uiWingSettings);
    uiRudderSettings.Initialize(self, &ConstructorPanelController::uiRudderSettings);
    if (auto* clear = btnClear.Get()) {
        clear->onClick.AddListener([self] {
            if (auto* panel = self.Get()) {
                // Clearing moves sliders and pictures only; the saved record keeps its set-ups
                // until Apply.
                panel->uiWingSettings.Clear();
                panel->uiRudderSettings.Clear();
            }
        });
    }
    if (auto* start = btnStart.Get()) {
        if (!usable_) start->interactable = false;
        start->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->Apply();
        });
    }
}

void ConstructorPanelController::Apply() {
    const WingSetUpData wing = uiWingSettings.NewSettings();
    const WingSetUpData rudder = uiRudderSettings.NewSettings();
    // Both set-ups are checked before either is stored, so a bad rudder can't leave a new wing
    // beside an old rudder. usable_ is tested again because Apply is public and can be called
    // without the button.
    if (!usable_ || !Finite(wing) || !Finite(rudder)) {
        engine::Log::Error("Wing editor " + Path() + ": a set-up is not a finite number; nothing is stored or started");
        return;
    }
    auto& record = ConstructorRecord();
    record.SetWingData(ConstructorModeInfo::WING, wing);
    record.SetWingData(ConstructorModeInfo::RUDDER, rudder);

    auto* holder = ::Menu::Settings::GameLoadParams::Instance();
    if (!holder) throw std::logic_error("ConstructorPanelController: no launch holder is registered");
    ::Menu::Settings::GameSettings launch;
    // The game mode goes first: the wing set-up is taken only by a constructor launch.
    launch.SetGameMode(::Game::Params::GameMode::Constructor);
    launch.SetStoryMode(::Menu::Settings::StoryMode::Empty());
    // Taken from the holder's current launch, so this must come before SetUp replaces it.
    launch.SetAirplane(holder->settings.GetAirplane());
    launch.SetWingsPairData(record);
    holder->SetUp(launch);

    Extensions::ActivateObject(LoadingObject, true);
    gameObject().SetActive(false);
}

}  // namespace Menu::UI::Modes

// startPosition_ is not listed, as Initialize reads it from the picture.
WL_DEFINE_RECORD(Menu::UI::Modes::UiWingSettings, transform, sliderX, sliderY, sliderAngle, type)
WL_DEFINE_FIELDS(Menu::UI::Modes::ConstructorPanelController, engine::Behaviour, uiWingSettings, uiRudderSettings,
                 btnClear, btnStart, LoadingObject)
