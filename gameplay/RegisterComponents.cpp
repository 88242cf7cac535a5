#include "gameplay/RegisterComponents.h"

#include "aircraft/RegisterComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "gameplay/controls/AirplaneDirectionInput.h"
#include "gameplay/controls/AreaJoystick.h"
#include "gameplay/controls/InputControl.h"
#include "gameplay/controls/OnScreenStick.h"
#include "gameplay/controls/RadialSlider.h"
#include "gameplay/display/GameModelArmorVisual.h"

namespace gameplay {

void RegisterComponents() {
    aircraft::RegisterComponents();
    using namespace Game::Controls;
    engine::RegisterComponentTypes<InputControl, AirplaneDirectionInput, AreaJoystick, OnScreenStick, RadialSlider>();
    engine::RegisterComponentTypes<Game::Display::GameModelArmorVisual>();
}

}  // namespace gameplay
