#pragma once
// Every scene change goes through here: scenes by index, loaded asynchronously in place of the current one (the
// engine's scene manager makes the change at the end of the frame).
#include <cstdint>
#include <functional>

#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Core {

class SceneLoader : public Core::Singleton<SceneLoader> {
public:
    /// Scene indexes.
    enum class SceneOrder : std::int32_t { Menu = 0, Game = 1, Airdefence = 2 };
    WL_NESTED_ENUM(SceneOrder, Menu, Game, Airdefence)

    using Action = std::function<void()>;

    /// Loads the scene at that index in place of the current one.
    static void LoadScene(SceneOrder scene);
    /// Reads the launch record's game mode first, then runs `beforeLoadAct` when given, then loads `Airdefence`
    /// for the `AntiAirCraft` mode and `Game` for every other mode (the mode before the action decides).
    static void LoadScene(const Action& beforeLoadAct);
    /// Runs `beforeLoadAct` when given, then loads the scene.
    static void LoadScene(SceneOrder scene, const Action& beforeLoadAct);

    /// Replaces the engine's scene change (tests); an empty function restores it.
    static void SetLoadFunction(std::function<void(int index)> load);
};

}  // namespace Core
