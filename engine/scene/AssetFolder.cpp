/*
 * Builds the paths of designer files from one shared root and tells caches when that root changes.
 * SetRoot() stores the new root before it runs the listeners, so a listener that calls Root() sees
 * the new one. The path functions only join text and do not check that a file exists.
 */
#include "engine/scene/AssetFolder.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "engine/base/StaticState.h"

namespace engine {
namespace {

struct State {
    std::string root = AssetFolder::DefaultRoot();
    std::vector<std::function<void()>> listeners;
};

// Created on first use, because other source files add listeners during static initialisation.
State& TheState() {
    static State state;
    return state;
}

void NotifyListeners() {
    // Iterates over a copy, since a listener that adds another could reallocate the vector under
    // the loop.
    const auto listeners = TheState().listeners;
    for (const auto& listener : listeners) listener();
}

// Each test starts on the default root; caches register their own resets.
const StaticReset resetRoot{[] { AssetFolder::ResetRoot(); }};

}  // namespace

std::string AssetFolder::DefaultRoot() {
    // This file sits at <source>/engine/scene/; the build passes absolute source paths.
    std::string here = __FILE__;
    // The last match counts: "/work/game/engine/scene/AssetFolder.cpp" gives "/work/game/assets".
    const auto at = here.rfind("/engine/scene/");
    if (at == std::string::npos) return "assets";
    return here.substr(0, at) + "/assets";
}

const std::string& AssetFolder::Root() { return TheState().root; }

void AssetFolder::SetRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    // Compared after trimming, so "data/" and "data" are the same root and no cache is dropped.
    if (root == TheState().root) return;
    TheState().root = std::move(root);
    NotifyListeners();
}

void AssetFolder::ResetRoot() { SetRoot(DefaultRoot()); }

std::string AssetFolder::ScenePath(std::string_view name) { return Root() + "/scenes/" + std::string(name) + ".json"; }
std::string AssetFolder::TemplatePath(std::string_view path) {
    return Root() + "/resources/" + std::string(path) + ".json";
}
std::string AssetFolder::DataPath(std::string_view name) { return Root() + "/data/" + std::string(name) + ".json"; }
std::string AssetFolder::SceneListPath() { return Root() + "/SceneList.json"; }

void AssetFolder::AddRootListener(std::function<void()> listener) { TheState().listeners.push_back(std::move(listener)); }

bool ReadTextFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    // An empty file sets the fail bit on `buffer`, not on `in`, so it counts as read, with empty
    // text.
    return !in.bad();
}

}  // namespace engine
