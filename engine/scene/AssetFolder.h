#pragma once
// Where designer files live: `<root>/scenes/<Name>.json`, `<root>/resources/<path>.json`, `<root>/data/<Name>.json`
// and the scene list `<root>/SceneList.json`. The root is a setting: by default the source tree's `assets/`, set by
// tests and by the command line. Changing it drops every cached template, data asset and the scene list.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AssetFolder {
public:
    static const std::string& Root();
    static void SetRoot(std::string root);
    /// Back to the default root.
    static void ResetRoot();
    static std::string DefaultRoot();

    static std::string ScenePath(std::string_view name);
    static std::string TemplatePath(std::string_view path);
    static std::string DataPath(std::string_view name);
    static std::string SceneListPath();

    /// Called when the root changes (caches drop what they hold).
    static void AddRootListener(std::function<void()> listener);
};

/// The whole text of a file; false when it cannot be opened.
bool ReadTextFile(const std::string& path, std::string& text);

}  // namespace engine
