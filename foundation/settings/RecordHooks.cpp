/*
 * Keeps the one set of hooks through which saved records reach other subsystems. Getters hand out
 * the current hook, setters replace it, and a null argument puts a default object in its place. As
 * no slot is ever left null, callers can use the result without a check.
 */
#include "foundation/settings/RecordHooks.h"

#include "engine/base/StaticState.h"

namespace Settings {
namespace {
struct Hooks {
    std::shared_ptr<IAchievementsHook> achievements = std::make_shared<IAchievementsHook>();
    std::shared_ptr<IAnalyticsHook> analytics = std::make_shared<IAnalyticsHook>();
    std::shared_ptr<ILaunchModifiersHook> launchModifiers = std::make_shared<ILaunchModifiersHook>();
    std::shared_ptr<const IDefaultAirplaneLevels> defaultLevels = std::make_shared<IDefaultAirplaneLevels>();
};
Hooks& State() {
    // Built on first use, so a call made while other static objects are being initialised still
    // finds the defaults in place.
    static Hooks hooks;
    return hooks;
}
engine::StaticReset reset{[] { RecordHooks::Reset(); }};

template <typename T>
std::shared_ptr<T> OrDefault(std::shared_ptr<T> hook) {
    return hook ? std::move(hook) : std::make_shared<T>();
}
}  // namespace

// Returned by value: the caller shares ownership, so the hook stays alive through its call even if
// it is replaced meanwhile.
std::shared_ptr<IAchievementsHook> RecordHooks::Achievements() { return State().achievements; }
void RecordHooks::SetAchievements(std::shared_ptr<IAchievementsHook> hook) { State().achievements = OrDefault(std::move(hook)); }

std::shared_ptr<IAnalyticsHook> RecordHooks::Analytics() { return State().analytics; }
void RecordHooks::SetAnalytics(std::shared_ptr<IAnalyticsHook> hook) { State().analytics = OrDefault(std::move(hook)); }

std::shared_ptr<ILaunchModifiersHook> RecordHooks::LaunchModifiers() { return State().launchModifiers; }
void RecordHooks::SetLaunchModifiers(std::shared_ptr<ILaunchModifiersHook> hook) {
    State().launchModifiers = OrDefault(std::move(hook));
}

std::shared_ptr<const IDefaultAirplaneLevels> RecordHooks::DefaultAirplaneLevels() { return State().defaultLevels; }
void RecordHooks::SetDefaultAirplaneLevels(std::shared_ptr<const IDefaultAirplaneLevels> hook) {
    if (hook) State().defaultLevels = std::move(hook);
    else State().defaultLevels = std::make_shared<IDefaultAirplaneLevels>();
}

// All four slots get fresh defaults at once; a replaced hook lives on only while someone else
// still holds it.
void RecordHooks::Reset() { State() = Hooks{}; }

}  // namespace Settings
