/*
 * Replaces the active scene, either at the end of the frame or at once. LoadScene stores a request
 * that RunPending carries out in the SceneLoad phase, while LoadSceneNow goes straight to Change.
 * Change builds the scene file into a staged template first and resets the active scene only when
 * that has worked, so a file that cannot be loaded leaves the running scene alone. Names and
 * indexes come from the scene list, which is read on first use and kept in the shared State until
 * the asset root listener or the static reset drops it.
 */
#include "engine/scene/SceneManager.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/base/StaticState.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/detail/SceneInternals.h"

namespace engine {
namespace {

struct Request {
    std::string name;
    // Stays -1 for a scene that is not in the scene list; it can still be loaded by name if its
    // file exists.
    int index = -1;
};

struct State {
    std::vector<std::string> names;
    // Kept apart from names.empty(), because an empty or unreadable list also counts as read.
    bool namesRead = false;
    // Holds one request: a second LoadScene before the phase runs replaces the first.
    std::optional<Request> pending;
    std::string lastError;
    Signal<Scene&> loaded;
    detail::RuntimeBinding binding;
    bool listening = false;
};

State& TheState() {
    static State state;
    if (!state.listening) {
        state.listening = true;
        AssetFolder::AddRootListener([] {
            TheState().names.clear();
            TheState().namesRead = false;
        });
    }
    return state;
}

// Leaves `listening` set, so the root listener is not registered again after a reset.
const StaticReset resetScenes{[] {
    auto& state = TheState();
    state.names.clear();
    state.namesRead = false;
    state.pending.reset();
    state.lastError.clear();
    state.loaded.DisconnectAll();
    state.binding.Release();
}};

void ReadSceneList(State& state) {
    // Set before reading, so a failed read is logged once and not repeated on every lookup.
    state.namesRead = true;
    state.names.clear();
    const std::string file = AssetFolder::SceneListPath();
    try {
        std::string text;
        if (!ReadTextFile(file, text)) throw LoadError(file, {}, {}, "the scene list is missing");
        Json document;
        try {
            ParseJsonText(text, document);
        } catch (const JsonFileError& error) {
            throw LoadError(file, {}, {}, error.what());
        }
        ReadContext context(file);
        // The size test refuses extra members: {"scenes": [], "x": 1} has size 2 and fails.
        if (!document.is_object() || !document.contains("scenes") || document.size() != 1)
            context.Fail("expected {\"scenes\": [\"Menu\", ...]}");
        FieldScope scope(context, "scenes");
        Read(state.names, document["scenes"], context);
    } catch (const LoadError& error) {
        // Read may have failed partway; clearing keeps a partial list from being used.
        state.names.clear();
        Log::Error(std::string("Scene list cannot be read: ") + error.what());
    }
}

bool Change(const Request& request, std::string* errorOut) {
    auto& state = TheState();
    std::unique_ptr<Template> staged;
    try {
        if (!detail::IsPlainAssetPath(request.name))
            throw LoadError({}, {}, {}, "\"" + request.name + "\" is not a scene name");
        const std::string file = AssetFolder::ScenePath(request.name);
        std::string text;
        if (!ReadTextFile(file, text)) throw LoadError(file, {}, {}, "scene \"" + request.name + "\" not found");
        Json document;
        try {
            ParseJsonText(text, document);
        } catch (const JsonFileError& error) {
            throw LoadError(file, {}, {}, error.what());
        }
        // The last step that can end in the handler below; up to here the active scene is
        // untouched.
        staged = detail::BuildScene(request.name, file, document);
    } catch (const LoadError& error) {
        state.lastError = error.what();
        Log::Error("Scene \"" + request.name + "\" cannot be loaded: " + state.lastError);
        if (errorOut) *errorOut = state.lastError;
        return false;
    }

    auto& runtime = Runtime::Current();
    Scene& scene = runtime.ResetActiveScene(request.name, request.index);
    {
        BatchScope batch;
        detail::CloneMap map;
        detail::TreeCloner cloner(map);
        for (const auto& root : detail::TemplateAccess::Roots(*staged))
            if (GameObject* original = root.object.Get()) cloner.Add(*original, nullptr, nullptr, root.active);
        // Runs after the loop because fields may refer to objects under other roots, which have no
        // clones until every root is added.
        cloner.CopyFields();
    }
    // The template is released and the error cleared before `loaded` is raised, so handlers see
    // the finished state.
    staged.reset();
    state.lastError.clear();
    if (errorOut) errorOut->clear();
    state.loaded(scene);
    return true;
}

void RunPending() {
    auto& state = TheState();
    if (!state.pending) return;
    const Request request = std::move(*state.pending);
    // Cleared before Change runs, so a LoadScene call made by a `loaded` handler stays pending and
    // is not wiped afterwards.
    state.pending.reset();
    Change(request, nullptr);
}

void Ask(Request request) {
    auto& state = TheState();
    state.pending = std::move(request);
    state.binding.Bind(FrameEndPhase::SceneLoad, [] { RunPending(); });
}

}  // namespace

// The reference is to the shared list, whose contents change when the list is dropped and read
// again.
const std::vector<std::string>& SceneManager::SceneNames() {
    auto& state = TheState();
    if (!state.namesRead) ReadSceneList(state);
    return state.names;
}

// Duplicates resolve to the first: with A, B, A the index of A is 0.
int SceneManager::IndexOf(std::string_view name) {
    const auto& names = SceneNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(int index) {
    const auto& names = SceneNames();
    // The sign is tested before the cast, since -1 as size_t would be a huge value. With three
    // names, 0 to 2 pass.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        Log::Error("Scene index " + std::to_string(index) + " is not in the scene list (" +
                   std::to_string(names.size()) + " scenes)");
        return;
    }
    Ask({names[static_cast<std::size_t>(index)], index});
}

// An unlisted name is still requested, with index -1; a missing file shows up only when Change
// runs.
void SceneManager::LoadScene(std::string_view name) { Ask({std::string(name), IndexOf(name)}); }

bool SceneManager::IsLoadPending() { return TheState().pending.has_value(); }

bool SceneManager::LoadSceneNow(std::string_view name, std::string* error) {
    // An empty name means the first listed scene; with an empty list this ends in the index error.
    if (name.empty()) return LoadSceneNow(0, error);
    return Change({std::string(name), IndexOf(name)}, error);
}

bool SceneManager::LoadSceneNow(int index, std::string* error) {
    const auto& names = SceneNames();
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        auto& state = TheState();
        // Change is not reached on this path, so the last error is recorded here.
        state.lastError = "Scene index " + std::to_string(index) + " is not in the scene list (" +
                          std::to_string(names.size()) + " scenes)";
        Log::Error(state.lastError);
        if (error) *error = state.lastError;
        return false;
    }
    return Change({names[static_cast<std::size_t>(index)], index}, error);
}

// Refers to live state: the next successful load empties the text, so copy it to keep it.
const std::string& SceneManager::LastError() { return TheState().lastError; }

Signal<Scene&>& SceneManager::sceneLoaded() { return TheState().loaded; }

}  // namespace engine
