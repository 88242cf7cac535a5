#pragma once
// The kinds of event on the application-wide bus and the argument array each carries.
#include <cstdint>

#include "engine/scene/Reflection.h"

namespace Core {

enum class EventType : std::int32_t {
    /// []: the version, progress and volume records are loaded (or rebuilt); `MainSettingsManager::IsInitialized`.
    SettingsLoaded = 0,
    /// [back flag (bool), airplane type].
    HangarAirplaneInfo = 1,
    /// [airplane type].
    HangarAirplaneSwitch = 2,
    /// [end-panel type, success flag (bool), up to three actions].
    GameEnd = 3,
    /// []: an end panel is opening; the pause button switches itself off.
    LockPause = 4,
};
WL_ENUM(EventType, SettingsLoaded, HangarAirplaneInfo, HangarAirplaneSwitch, GameEnd, LockPause)

}  // namespace Core
