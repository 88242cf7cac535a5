#pragma once
// The flight controls on an 800 x 600 overlay canvas: the stick area (left), the throttle arc (right) and the
// buttons, wired to one InputControl as the game scene has them.
#include <string>
#include <vector>

#include "aircraft/components/PartSources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "gameplay/controls/AirplaneDirectionInput.h"
#include "gameplay/controls/AreaJoystick.h"
#include "gameplay/controls/InputControl.h"
#include "gameplay/controls/OnScreenStick.h"
#include "gameplay/controls/RadialSlider.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace controls_test {

class ControlsFixture : public ui_test::UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        Game::Airplane::Components::PartSources::SetButtonTexts([this](const std::string& id) { texts.push_back(id); });

        // The stick: a touch area over the left half; the anchor group holds the knob.
        areaObject = Box("StickArea", nullptr, {-200, 0}, {400, 600});
        auto* anchor = Box("Anchor", areaObject, {0, 0}, {10, 10});
        anchor->AddComponent<engine::CanvasGroup>();
        auto* knobObject = Box("Knob", anchor, {0, 0}, {50, 50});
        background = Box("Background", areaObject, {0, 0}, {10, 10});
        // Awake runs when the area becomes active, after its references are set, as in a scene.
        areaObject->SetActive(false);
        area = areaObject->AddComponent<Game::Controls::AreaJoystick>();
        knob = knobObject->AddComponent<Game::Controls::OnScreenStick>();
        area->stick = engine::Ref<Game::Controls::OnScreenStick>(knob);
        area->stickAnchorCanvasGroup = engine::Ref<engine::CanvasGroup>(anchor->GetComponent<engine::CanvasGroup>());
        area->backGroundObject = engine::Ref<engine::GameObject>(background);

        // The throttle: its arc measured about the centre of a box on the right.
        auto* sliderObject = Box("Throttle", nullptr, {250, 0}, {200, 200});
        slider = sliderObject->AddComponent<Game::Controls::RadialSlider>();
        slider->Recten = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(*sliderObject));
        slider->m_image = engine::Ref<engine::Image>(sliderObject->GetComponent<engine::Image>());
        slider->RotateMoveMe = engine::Ref<engine::Transform>(&Box("Arc", sliderObject)->transform());

        auto* controlsObject = Make("Controls");
        controlsObject->SetActive(false);
        input = controlsObject->AddComponent<Game::Controls::InputControl>();
        direction = controlsObject->AddComponent<Game::Controls::AirplaneDirectionInput>();
        direction->joystick = engine::Ref<Game::Controls::AreaJoystick>(area);
        input->directionInput = engine::Ref<Game::Controls::AirplaneDirectionInput>(direction);
        input->radialSlider = engine::Ref<Game::Controls::RadialSlider>(slider);
        input->btnFlap = MakeButton("Flaps", {0, 250});
        input->btnGear = MakeButton("Gear", {100, 250});
        input->btnBreak = MakeButton("Breaks", {200, 250});
        input->btn_flap_isActive = Marker("FlapsOn");
        input->btn_gear_isActive = Marker("GearOn");
        input->btn_break_isActive = Marker("BreaksOn");
        input->rocketBoosterButton = MakeButton("Rockets", {0, -250});
        input->reactiveForceBoosterButton = MakeButton("Reactive", {100, -250});
        input->timeFreezeBoosterButton = MakeButton("TimeFreeze", {200, -250});
        input->trgr_fire = engine::Ref<engine::EventTrigger>(Box("Fire", nullptr, {300, -250}, {50, 50})
                                                                 ->AddComponent<engine::EventTrigger>());

        input->bombButton = MakeButton("Bomb", {300, 250});
        input->engineBoostTrigger = engine::Ref<engine::EventTrigger>(Box("Boost", nullptr, {-300, -250}, {50, 50})
                                                                          ->AddComponent<engine::EventTrigger>());
        AddSceneServices();

        areaObject->SetActive(true);
        controlsObject->SetActive(true);
        Step();  // Start: the wiring
    }

    /// The flight display and bomb controller the controls wire to when they start; none here.
    virtual void AddSceneServices() {}

    engine::Ref<engine::Button> MakeButton(const std::string& name, glm::vec2 at) {
        return engine::Ref<engine::Button>(Box(name, nullptr, at, {50, 50})->AddComponent<engine::Button>());
    }
    engine::Ref<engine::GameObject> Marker(const std::string& name) {
        auto* marker = Make(name);
        marker->SetActive(false);
        return engine::Ref<engine::GameObject>(marker);
    }

    engine::GameObject* areaObject = nullptr;
    engine::GameObject* background = nullptr;
    Game::Controls::AreaJoystick* area = nullptr;
    Game::Controls::OnScreenStick* knob = nullptr;
    Game::Controls::RadialSlider* slider = nullptr;
    Game::Controls::InputControl* input = nullptr;
    Game::Controls::AirplaneDirectionInput* direction = nullptr;
    std::vector<std::string> texts;
};

}  // namespace controls_test
