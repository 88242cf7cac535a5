#pragma once
// What the crash sensors and damage events reach in the modules above this one: the player airplane controller's
// damaged and crashed reports (`MainAirplaneController::DamageAirplane`, `CrashAirplane`) and the pilot school's
// diving-speed check (`PilotSchoolModeController::CatchDivingSpeed`, `FixDivingSpeed`). The controller and the
// pilot school fill the sources; each is reset with the flight's static state. Without a source a report does
// nothing.
#include <functional>

namespace Game::Fight::Armor {

class CrashSources {
public:
    using Action = std::function<void()>;

    CrashSources() = delete;

    static void DamageAirplane();
    static void SetDamageAirplane(Action action);
    static void CrashAirplane();
    static void SetCrashAirplane(Action action);

    /// Notes the current diving speed at a contact.
    static void CatchDivingSpeed();
    static void SetCatchDivingSpeed(Action action);
    /// Fixes the noted diving speed when a crash stage applies.
    static void FixDivingSpeed();
    static void SetFixDivingSpeed(Action action);
};

}  // namespace Game::Fight::Armor
