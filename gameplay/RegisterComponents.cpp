#include "gameplay/RegisterComponents.h"

#include "aircraft/RegisterComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "gameplay/controls/AirplaneDirectionInput.h"
#include "gameplay/controls/AreaJoystick.h"
#include "gameplay/controls/InputControl.h"
#include "gameplay/controls/OnScreenStick.h"
#include "gameplay/controls/RadialSlider.h"
#include "gameplay/display/GameModelArmorVisual.h"
#include "gameplay/scenario/CombatRange.h"
#include "gameplay/scenario/DevEnemySpawner.h"
#include "gameplay/scenario/FlightRange.h"
#include "gameplay/scenario/FlightRangeBombs.h"
#include "gameplay/scenario/FlightRangeDisplay.h"
#include "gameplay/scenario/FlightRangeTexts.h"

namespace gameplay {

void RegisterComponents() {
    aircraft::RegisterComponents();
    using namespace Game::Controls;
    engine::RegisterComponentTypes<InputControl, AirplaneDirectionInput, AreaJoystick, OnScreenStick, RadialSlider>();
    engine::RegisterComponentTypes<Game::Display::GameModelArmorVisual>();
    using namespace Game::Scenario;
    engine::RegisterComponentTypes<FlightRange, FlightRangeDisplay, FlightRangeBombs, FlightRangeTexts>();
    engine::RegisterComponentTypes<DevEnemySpawner, CombatRange>();
}

}  // namespace gameplay
