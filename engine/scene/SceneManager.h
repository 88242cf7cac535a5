#pragma once
// Scenes by index from the list `assets/SceneList.json` ({"scenes": ["Menu", "Game", "Airdefence"]}), each read
// from `assets/scenes/<Name>.json` ({"objects": [...]}, the object format of ObjectFile.h).
//
// A change of scene, asked for with LoadScene, happens at the end of the frame (a frame-end hook): the new file is
// read and checked completely first; a file that cannot be used leaves the current scene as it is and logs why.
// Then the old scene's objects (not those kept across loads, Runtime::DontDestroyOnLoad) get OnDisable and
// OnDestroy and go, and the new scene's objects are created as one batch: Awake for all, then OnEnable; Start
// follows in the next frame. `sceneLoaded` is raised after that batch.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/base/Signal.h"

namespace engine {

class SceneManager {
public:
    /// Scene names by index; empty (and an error in the log) when the list cannot be read.
    static const std::vector<std::string>& SceneNames();
    /// The index of a listed scene, or -1.
    static int IndexOf(std::string_view name);

    /// Asks for the listed scene at `index`; the change happens at the end of this frame. A later request in the
    /// same frame replaces an earlier one. An index outside the list is an error in the log and changes nothing.
    static void LoadScene(int index);
    /// The same by name (listed or not: an unlisted scene gets index -1).
    static void LoadScene(std::string_view name);
    static bool IsLoadPending();

    /// Changes the scene now (the command line, tests); false, with the reason in `error` and in the log, when the
    /// scene cannot be loaded (the current scene is left as it is). An empty name is the first listed scene (the
    /// menu). Not from inside a component's callback: use LoadScene there.
    static bool LoadSceneNow(std::string_view name, std::string* error = nullptr);
    static bool LoadSceneNow(int index, std::string* error = nullptr);

    /// Why the last change failed ("" after a change that worked).
    static const std::string& LastError();

    /// Raised after a new scene's batch (Awake and OnEnable done).
    static Signal<Scene&>& sceneLoaded();
};

}  // namespace engine
