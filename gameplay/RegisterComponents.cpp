/*
 * Passes the gameplay component types to the engine's registry, after letting the aircraft module
 * register its own. Everything happens in one function that runs straight through, with no
 * conditions and no state of its own. The types go in as template arguments, so a misspelt or
 * undeclared type stops the build instead of failing when a scene loads. Adding a component takes
 * two edits: include the header that declares it, then name the type in one of the lists.
 * Using-directives shorten many of the names, and the braces limit how far some of them reach.
 */
#include "gameplay/RegisterComponents.h"

#include "aircraft/RegisterComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "gameplay/camera/CameraHandler.h"
#include "gameplay/camera/CameraShaker.h"
#include "gameplay/camera/CameraYMover.h"
#include "gameplay/camera/FixedCameraShaker.h"
#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/control_points/EnterCheckPointHandler.h"
#include "gameplay/control_points/GravityLockEventer.h"
#include "gameplay/control_points/NullPointControl.h"
#include "gameplay/control_points/PilotSchoolCheckPointControl.h"
#include "gameplay/control_points/RepairPointControl.h"
#include "gameplay/control_points/SpecialCheckPointControl.h"
#include "gameplay/control_points/TutorialBAirControlPoint.h"
#include "gameplay/controls/AirplaneDirectionInput.h"
#include "gameplay/controls/AreaJoystick.h"
#include "gameplay/controls/InputControl.h"
#include "gameplay/controls/JoystickControl.h"
#include "gameplay/controls/OnScreenStick.h"
#include "gameplay/controls/RadialSlider.h"
#include "gameplay/display/AirdromePointerController.h"
#include "gameplay/display/AirplanePointerController.h"
#include "gameplay/display/BaseTextureController.h"
#include "gameplay/display/GameEndArmorVisual.h"
#include "gameplay/controls/ScreenTouchSwipeDetector.h"
#include "gameplay/controls/SwipeController.h"
#include "gameplay/display/GameModelArmorVisual.h"
#include "gameplay/display/TextManager.h"
#include "gameplay/display/UIController.h"
#include "gameplay/display/BoosterStartObject.h"
#include "gameplay/display/BoosterStartPanel.h"
#include "gameplay/display/BoosterTutorialPanel.h"
#include "gameplay/display/CompanyEndPanel.h"
#include "gameplay/display/DifficultyToggle.h"
#include "gameplay/display/MobileHomeButton.h"
#include "gameplay/display/PanelsControl.h"
#include "gameplay/display/PauseMenu.h"
#include "gameplay/display/PilotSchoolEndPanel.h"
#include "gameplay/display/ResultEndPanels.h"
#include "gameplay/display/TutorialEndPanels.h"
#include "gameplay/effects/BombRandomPlacer.h"
#include "gameplay/effects/Bonus.h"
#include "gameplay/effects/BulletHit.h"
#include "gameplay/effects/ChooseRandomAnim.h"
#include "gameplay/effects/ChooseRandomFX.h"
#include "gameplay/effects/ChooseRandomObj.h"
#include "gameplay/effects/DisableHumanForce.h"
#include "gameplay/effects/EndAudioEnabler.h"
#include "gameplay/effects/MoveSmokeInIerarh.h"
#include "gameplay/effects/ParticleOverUItexture.h"
#include "gameplay/effects/RifleDelay.h"
#include "gameplay/effects/SelfDesttoyText.h"
#include "gameplay/effects/ShakeCamera.h"
#include "gameplay/scenario/CombatRange.h"
#include "gameplay/scenario/DevEnemySpawner.h"
#include "gameplay/levels/AirplaneLoadController.h"
#include "gameplay/levels/ExternalActivator.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/levels/RunTimeActivator.h"
#include "gameplay/levels/RuntimeLoadController.h"
#include "gameplay/modes/AirFightAirplaneSpawner.h"
#include "gameplay/modes/AirFightController.h"
#include "gameplay/modes/CompanyModeController.h"
#include "gameplay/modes/EnemyPlaneSpawner.h"
#include "gameplay/modes/SaveMissionController.h"
#include "gameplay/modes/GameOverChecker.h"
#include "gameplay/modes/constructor/ConstructorModeController.h"
#include "gameplay/modes/free/FreeModeController.h"
#include "gameplay/modes/free/MissionDistanceController.h"
#include "gameplay/modes/free/MissionKillObject.h"
#include "gameplay/modes/free/MissionTriggerObject.h"
#include "gameplay/modes/free/MissionUiController.h"
#include "gameplay/modes/free/NextAerodromeDistanceController.h"
#include "gameplay/modes/free/RecordDistanceController.h"
#include "gameplay/modes/pilot_school/GlissadeController.h"
#include "gameplay/modes/pilot_school/PilotSchoolModeController.h"
#include "gameplay/modes/AirDefenceSceneController.h"
#include "gameplay/modes/AirplaneSpawner.h"
#include "gameplay/modes/AimPointer.h"
#include "gameplay/modes/AirplaneIntersectTrigger.h"
#include "gameplay/modes/FireEnableController.h"
#include "gameplay/modes/MoveAimSlow.h"
#include "gameplay/modes/LevelDuration.h"
#include "gameplay/scenario/DestroyScoreManager.h"
#include "gameplay/scenario/DistanceController.h"
#include "gameplay/scenario/FX_Manager.h"
#include "gameplay/scenario/FlightRange.h"
#include "gameplay/scenario/FlightRangeBombs.h"
#include "gameplay/scenario/FlightRangeDisplay.h"
#include "gameplay/scenario/FlightRangeTexts.h"
#include "gameplay/scenario/InGameTimeController.h"
#include "gameplay/scenario/PauseMenuStandIn.h"
#include "gameplay/scenario/RuntimeResourcesController.h"
#include "gameplay/scenario/ScenarioController.h"
#include "gameplay/scenario/SpecificModeSceneController.h"
#include "gameplay/scenario/TimeController.h"
#include "gameplay/tutorials/TutorJoystickController.h"
#include "gameplay/tutorials/TutorPointerController.h"
#include "gameplay/tutorials/TutorialAController.h"
#include "gameplay/tutorials/TutorialBController.h"
#include "gameplay/tutorials/TutorialPanel.h"

namespace gameplay {

// The function sits in namespace gameplay while the component types live under Game, so short
// names are found only through the directives in its body. Those names are looked up as if they
// were global, which means a type of the same name declared directly in gameplay would hide them
// and be registered instead.
void RegisterComponents() {
    // The aircraft:: prefix is essential: inside this namespace a plain RegisterComponents() would
    // find this very function and recurse without end.
    aircraft::RegisterComponents();
    using namespace Game::Controls;
    // The Game::Controls directive above stands outside any braces, so it stays in force to the
    // end of the function, inside the later blocks too. A short name that also exists as a
    // different type in another namespace opened further down would be ambiguous there and would
    // not compile.
    engine::RegisterComponentTypes<InputControl, AirplaneDirectionInput, AreaJoystick, OnScreenStick, RadialSlider>();
    engine::RegisterComponentTypes<SwipeController, ScreenTouchSwipeDetector>();
    // Still a short name from the directive above; the split into several calls only groups the
    // types, as one longer list would name the same ones.
    engine::RegisterComponentTypes<JoystickControl>();
    // Game::Display has no directive in this function, so its types are written out in full here
    // and below.
    engine::RegisterComponentTypes<Game::Display::GameModelArmorVisual>();
    engine::RegisterComponentTypes<Game::Display::AirdromePointerController, Game::Display::AirplanePointerController>();
    engine::RegisterComponentTypes<Game::Display::UIController, Game::Display::BaseTextureController>();
    engine::RegisterComponentTypes<Game::Display::GameEndArmorVisual>();
    // Neither type has an include of its own name above, so removing a header that seems unused
    // can break this line. Look for the declaration before tidying the includes.
    engine::RegisterComponentTypes<Game::Display::BtnPressTextManager, Game::Display::DamageTextManager>();
    // Several end panels share a header: the includes name CompanyEndPanel and
    // PilotSchoolEndPanel, but not, for instance, GameEndPanel or SkipOnFailTutorial. Each panel
    // is still listed separately, because naming one type here does not bring in others declared
    // beside it.
    engine::RegisterComponentTypes<Game::Display::PanelsControl, Game::Display::GameEndPanel,
                                   Game::Display::CompanyEndPanel, Game::Display::AirFightEndPanel,
                                   Game::Display::AirDefenceEndPanel, Game::Display::FreeModeEndPanel,
                                   Game::Display::PilotSchoolEndPanel, Game::Display::TutorialALoseEndPanel,
                                   Game::Display::TutorialBLoseEndPanel, Game::Display::TutorialWinEndPanel,
                                   Game::Display::SkipOnFailTutorial>();
    // The reactive force and rockets start objects are listed next to BoosterStartObject as types
    // in their own right, though no include carries their names.
    engine::RegisterComponentTypes<Game::Display::BoosterStartPanel, Game::Display::BoosterStartObject,
                                   Game::Display::ReactiveForceBoosterStartObject,
                                   Game::Display::RocketsBoosterStartObject, Game::Display::BoosterTutorialPanel>();
    engine::RegisterComponentTypes<Game::Display::PauseMenu, Game::Display::DifficultyToggle,
                                   Game::Display::MobileHomeButton>();
    {
        using namespace Game::ControlPoints;
        // The braces keep three directives, Game::ControlPoints and the two that follow, from
        // reaching the rest of the function. Within the block they add up: this call sees
        // Game::Controls and Game::ControlPoints, and the calls after it see more. A type moved
        // below the closing brace needs its full name.
        engine::RegisterComponentTypes<ControlPointAggregator, CheckPointControl, RepairPointControl,
                                       SpecialCheckPointControl, SpecialRepairPointControl, NullPointControl,
                                       PilotSchoolCheckPointControl, TutorialBAirControlPoint, EnterCheckPointHandler,
                                       GravityLockEventer>();
        using namespace Game::Levels;
        // Both general and Specific types are named, and the Specific ones come from headers named
        // after other types.
        engine::RegisterComponentTypes<LevelLoadController, SpecificLevelLoadController, AirplaneLoadController,
                                       SpecificAirplaneLoader>();
        using namespace Game::Load;
        // By now four namespaces are open at once, Controls, ControlPoints, Levels and Load, so a
        // new short name must be unique among them.
        engine::RegisterComponentTypes<RuntimeLoadController, RunTimeActivator, ExternalActivator_TriggerSource,
                                       ExternalActivator_TriggerListener>();
    }
    using namespace Game::Scenario;
    // Like Game::Controls, the Game::Scenario directive is outside braces and holds to the end of
    // the function. It comes after the block above, so it had no effect on the names there, but
    // the blocks below see it as well.
    engine::RegisterComponentTypes<FlightRange, FlightRangeDisplay, FlightRangeBombs, FlightRangeTexts>();
    engine::RegisterComponentTypes<DevEnemySpawner, CombatRange>();
    engine::RegisterComponentTypes<TimeController, DestroyScoreManager, DistanceController, RuntimeResourcesController,
                                   InGameTimeController, FX_Manager>();
    // PauseMenuStandIn comes from Game::Scenario and is a different type from
    // Game::Display::PauseMenu, registered earlier; both are wanted in the registry.
    engine::RegisterComponentTypes<ScenarioController, SceneController, SpecificModeSceneController, PauseMenuStandIn>();
    engine::RegisterComponentTypes<Game::Modes::GameOverChecker>();
    // Full names again, since neither Game::Modes nor its nested PilotSchool namespace is opened
    // in this function.
    engine::RegisterComponentTypes<Game::Modes::PilotSchool::PilotSchoolModeController,
                                   Game::Modes::PilotSchool::GlissadeController>();
    engine::RegisterComponentTypes<Game::Modes::Constructor::ConstructorModeController>();
    {
        using namespace Game::Modes::Free;
        // MissionDistanceController and the DistanceController listed earlier are separate types
        // from separate namespaces, both open here. UI:: is looked up with the directives in force
        // at this point, so moving that entry out of the block may call for a longer name.
        engine::RegisterComponentTypes<FreeModeController, RecordDistanceController, NextAerodromeDistanceController,
                                       MissionDistanceController, UI::MissionUiController, MissionBaseObject,
                                       MissionKillObject, MissionTriggerObject>();
    }
    engine::RegisterComponentTypes<Game::Camera::CameraHandler, Game::Camera::CameraYMover>();
    // Names the two concrete shakers but not BaseCameraShake, although that class defines
    // reflected fields in its own source file.
    engine::RegisterComponentTypes<Game::Camera::FixedCameraShaker, Game::Camera::CameraShaker>();
    engine::RegisterComponentTypes<Game::Modes::AirDefenceSceneController, Game::Modes::AirplaneSpawner>();
    engine::RegisterComponentTypes<Game::Modes::AirplaneIntersectTrigger, Game::Modes::FireEnableController,
                                   Game::Modes::AimPointer, Game::Modes::MoveAimSlow>();
    engine::RegisterComponentTypes<Game::Modes::LevelDuration, Game::Modes::EnemyPlaneSpawner>();
    engine::RegisterComponentTypes<Game::Modes::CompanyModeController>();
    engine::RegisterComponentTypes<Game::Modes::SaveMissionController>();
    engine::RegisterComponentTypes<Game::Modes::AirFightController, Game::Modes::AirFightAirplaneSpawner>();
    {
        using namespace Game::Effects;
        // The spellings SelfDesttoyText and MoveSmokeInIerarh are the real identifiers, so they
        // must match the declarations; correcting one here alone would not compile.
        engine::RegisterComponentTypes<SelfDesttoyText, ShakeCamera, BulletHit, ChooseRandomAnim, ChooseRandomFX,
                                       ChooseRandomObj, EndAudioEnabler, MoveSmokeInIerarh, RifleDelay,
                                       BombRandomPlacer, DisableHumanForce, ParticleOverUItexture, Bonus>();
    }
    {
        using namespace Game::Tutorials;
        // Game::Tutorials is open only inside these braces, together with the function-wide
        // Controls and Scenario directives.
        engine::RegisterComponentTypes<TutorialAController, TutorialBController, TutorialPanel,
                                       TutorJoystickController, TutorPointerController>();
    }
}

}  // namespace gameplay
