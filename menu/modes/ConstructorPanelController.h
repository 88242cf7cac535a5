#pragma once
// The constructor's wing editor: the main wing and the rudder are placed on a picture with an x, a y and an angle
// slider each, and the start button stores both set-ups in the constructor record and launches a constructor
// flight that carries them.
//
// A set-up stores its offset as a fraction of each slider's range (value / (maximum - minimum)) and its angle in
// degrees as the slider value, so the slider ranges are the editor's scale. A slider whose minimum equals its
// maximum has no such scale: the panel logs an error naming it when it starts and refuses to start a flight, so
// nothing that is not a finite number reaches the saved record.
#include "aircraft/flight/WingController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/settings/ModeInfos.h"

namespace Menu::UI::Modes {

class ConstructorPanelController;

/// One surface of the editor: its picture and its three sliders.
class UiWingSettings {
public:
    using WingType = ::Game::Airplane::Flight::WingController::WingType;
    using WingSetUpData = ::Settings::Game::Models::WingSetUpData;

    /// The surface's picture; its anchored position moves with the offsets (canvas units).
    engine::Ref<engine::RectTransform> transform;
    engine::Ref<engine::Slider> sliderX;
    engine::Ref<engine::Slider> sliderY;
    /// Degrees.
    engine::Ref<engine::Slider> sliderAngle;
    WingType type = WingType::Wing;

    WL_FIELDS(UiWingSettings)

public:
    /// Remembers the picture's anchored position, moves the picture with the three sliders (through `owner`'s
    /// `member`, so a late slider change after the panel went does nothing), then shows the saved set-up.
    void Initialize(const engine::Ref<ConstructorPanelController>& owner, UiWingSettings ConstructorPanelController::*member);
    /// Sets the sliders to `data`'s offset x, offset y and angle; their handlers move the picture.
    void SetUp(const WingSetUpData& data);
    /// `SetUp` with the base set-up of its type.
    void Clear();

    /// Anchored x = start x + x (canvas units).
    void SetX(float x);
    /// Anchored y = start y + y.
    void SetY(float y);
    /// Rotation (0, 0, a) degrees.
    void SetAngle(float a);

    /// A set-up from the sliders: offset (x value / x range, y value / y range), angle = angle value.
    WingSetUpData NewSettings() const;
    /// The base set-up of its type (wing: angle 8.71; rudder: 0).
    WingSetUpData BaseSettings() const;
    /// Slider values for the saved set-up of its type: offset times each range, the saved angle. A saved value
    /// that is not a finite number (a damaged store) shows the base set-up instead. Leaves the record as it was.
    WingSetUpData LastSettings() const;

    /// The slider whose range is empty or unset, for the error at start; nullptr when all three are usable.
    const char* UnusableSlider() const;

    glm::vec2 StartPosition() const { return startPosition_; }

private:
    static float Range(const engine::Ref<engine::Slider>& slider);
    glm::vec2 startPosition_{0.0f, 0.0f};
};

class ConstructorPanelController : public engine::Behaviour {
public:
    UiWingSettings uiWingSettings;
    UiWingSettings uiRudderSettings;
    engine::Ref<engine::Button> btnClear;
    engine::Ref<engine::Button> btnStart;
    /// The loading screen, switched on by a start.
    engine::Ref<engine::GameObject> LoadingObject;

    WL_FIELDS(ConstructorPanelController)
    WL_METHODS(ConstructorPanelController, engine::Behaviour, WL_METHOD(ConstructorPanelController, Apply))

public:
    /// The start: both editors' new set-ups go into the constructor record, a fresh constructor launch carrying
    /// them (and the current launch's airplane) replaces the launch record, then the loading screen opens and the
    /// panel closes. Refused, with an error log and nothing changed, when an editor cannot give a finite set-up.
    void Apply();

protected:
    void Start() override;

private:
    bool usable_ = true;
};

}  // namespace Menu::UI::Modes
