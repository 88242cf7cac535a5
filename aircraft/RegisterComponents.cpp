
/*
 * Registers the aircraft module's component types with the engine, group by group, after asking
 * the services module to register its own. The function keeps no state; its effect lies in the
 * lists of types it passes on, which are fixed at compile time. Using-directives between the calls
 * bring in the namespaces that later lists rely on, so the order of directives and calls matters
 * to the compiler. A new component type needs its header among the includes and its name in one of
 * the lists.
 */
#include "aircraft/RegisterComponents.h"
#include "services/RegisterComponents.h"
#include "aircraft/achievements/BaseKillFlatAchievement.h"
#include "aircraft/armor/AE_OnCollideWithObjects.h"
#include "aircraft/armor/ArmorComplexController.h"
#include "aircraft/armor/DamageEffectEventsCaller.h"
#include "aircraft/armor/DamageEffectOnTriggerWithWater.h"
#include "aircraft/armor/EnemyArmorController.h"
#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/armor/SimpleArmorController.h"
#include "aircraft/boosters/BoostersController.h"
#include "aircraft/boosters/ReactiveForceBooster.h"
#include "aircraft/components/BombUpgrade.h"
#include "aircraft/components/ElevatorControlComponent.h"
#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/EngineSoundValue.h"
#include "aircraft/components/EngineUpgrade.h"
#include "aircraft/components/FireUpgrade.h"
#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/GearComponent.h"
#include "aircraft/components/GearUpgrade.h"
#include "aircraft/components/LightWeightMaterialsUpgrade.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/components/PropellerComponent.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/components/RudderComponent.h"
#include "aircraft/components/SimpleComponent.h"
#include "aircraft/components/SurfaceArmorUpgrade.h"
#include "aircraft/components/SuspensionDeviceComponent.h"
#include "aircraft/components/WingComponent.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/controllers/EnemyAirplaneController.h"
#include "aircraft/controllers/ResetStateController.h"
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"
#include "aircraft/controllers/SimpleAirplaneController.h"
#include "aircraft/controllers/TutorAirplaneController.h"
#include "aircraft/controllers/TutorFlightPath.h"
#include "aircraft/controllers/TutorStateHandler.h"
#include "aircraft/flight/AdvancedWingsController.h"
#include "aircraft/flight/BotWingInput.h"
#include "aircraft/flight/RigidbodyForcer.h"
#include "aircraft/flight/StatickWingsController.h"
#include "aircraft/flight/UiWingInput.h"
#include "aircraft/flight/WingController.h"
#include "aircraft/flight/WingData.h"
#include "aircraft/weapons/AntiaircraftGunController.h"
#include "aircraft/weapons/AntiaircraftMissileController.h"
#include "aircraft/weapons/Bomb25.h"
#include "aircraft/weapons/BombController.h"
#include "aircraft/weapons/BombDmgController.h"
#include "aircraft/weapons/BombStart.h"
#include "aircraft/weapons/MarkedObjectMovement.h"
#include "aircraft/weapons/Rocket.h"
#include "aircraft/weapons/TakeAim_AimPointer.h"
#include "aircraft/weapons/TakeAim_OnComponentLinear.h"
#include "aircraft/weapons/TakeAim_VirtualLinear.h"
#include "aircraft/weapons/AntiaircraftFireContoller.h"
#include "aircraft/weapons/AutoFireController.h"
#include "aircraft/weapons/DelayedAudioEnabler.h"
#include "aircraft/weapons/EnemyDelayedFireContoller.h"
#include "aircraft/weapons/EnemyFireController.h"
#include "aircraft/weapons/FriendFireController.h"
#include "aircraft/weapons/GunMachineComponent.h"
#include "aircraft/weapons/PairGunMachineComponents.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/ComponentRegistry.h"

namespace aircraft {

// Names brought in by the directives below are looked up as if declared at global scope, so a type
// of the same name in namespace aircraft would hide them here.
void RegisterComponents() {
    // The lower module comes first, so one call to this function covers both.
    services::RegisterComponents();
    using namespace Game::Airplane::Upgrades;
    engine::RegisterComponentTypes<EngineUpgrade, PropellerUpgrade, FuelUpgrade, GearUpgrade, SurfaceArmorUpgrade,
                                   LightWeightMaterialsUpgrade, FireUpgrade, BombUpgrade>();
    using namespace Game::Fight::Armor;
    // EnemyArmorController and ArmorComplexController live in Game::Fight::Armor, so this call has
    // to stay below that directive. ArmorComplexController is a marker without behaviour, but it
    // still needs its entry to be known by name.
    engine::RegisterComponentTypes<FriendArmorController, SimpleArmorController, EnemyArmorController,
                                   ArmorComplexController>();
    // AE_OnCollideWithObjects relies on the same armor directive. Its interface IAfterEffect needs
    // no entry, because code reaches it through the component that implements it.
    engine::RegisterComponentTypes<AE_OnCollideWithObjects, DamageEffectEventsCaller, DamageEffectOnTriggerWithWater>();
    // The two concrete kinds are registered, not their shared base: BaseKillFlatAchievement leaves
    // ArmorEvent pure virtual and cannot be instantiated.
    engine::RegisterComponentTypes<Game::Achievements::AnyWayKillFlatAchievement>();
    engine::RegisterComponentTypes<Game::Achievements::ContactKillFlatAchievement>();
    using namespace Game::Airplane::Components;
    engine::RegisterComponentTypes<EngineComponent, PropellerComponent, FuelTankComponent, EngineSoundValue>();
    engine::RegisterComponentTypes<WingComponent, RudderComponent, ElevatorControlComponent, PilotComponent,
                                   GearComponent, SuspensionDeviceComponent>();
    using namespace Game::Airplane::Flight;
    // Directives add up until the end of the function, and four are in force here. A type name
    // found in two of those namespaces would be ambiguous and fail to compile, so check for
    // clashes before adding another directive.
    engine::RegisterComponentTypes<WingData, WingController, StatickWingsController, AdvancedWingsController,
                                   UiWingInput, BotWingInput, RigidbodyForcer>();
    // Full names make this call independent of the directives around it.
    engine::RegisterComponentTypes<Game::Boosters::ReactiveForceBooster, Game::Boosters::BoostersController>();
    using namespace Game::Airplane::Weapons;
    engine::RegisterComponentTypes<GunMachineComponent, PairGunMachineComponents, FriendFireController,
                                   AntiaircraftFireContoller, EnemyFireController, EnemyDelayedFireContoller,
                                   AutoFireController, DelayedAudioEnabler>();
    engine::RegisterComponentTypes<AntiaircraftGunController, AntiaircraftMissileController, TakeAim_AimPointer,
                                   TakeAim_OnComponentLinear, TakeAim_VirtualLinear, MarkedObjectMovement>();
    // BombBase has no include of its own name above; it arrives through one of the other headers,
    // so trimming the includes can break this list.
    engine::RegisterComponentTypes<BombController, BombBase, Bomb25, BombStart, Rocket, BombDmgController>();
    using namespace Game::Airplane::Controls::Controllers;
    engine::RegisterComponentTypes<MainAirplaneController, MainAirplaneControlHelper, ResetStateController>();
    // The full name of SimpleComponent keeps its lookup independent of the directives above.
    engine::RegisterComponentTypes<SimpleAirplaneController, EnemyAirplaneController, SimpleAirplaneControlHelper,
                                   Game::Airplane::Components::SimpleComponent, TutorAirplaneController,
                                   TutorFlightPath>();
    // State behaviours have their own registration call, so TutorStateHandler must not be moved
    // into the component lists.
    engine::RegisterStateBehaviours<TutorStateHandler>();
}

}  // namespace aircraft
