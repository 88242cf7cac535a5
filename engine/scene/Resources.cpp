/*
 * Turns template paths into built templates and remembers each build, good or failed, in one
 * shared cache keyed by path. LoadOrThrow does the real work: cache lookup, file read, parse,
 * build and store. Load wraps it, turning a LoadError into a log entry and nullptr, and both
 * LoadAsync forms post a call to Load. The cache is emptied by the asset root listener, by the
 * static reset, and by LoadOrThrow when it finds a new runtime.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/base/StaticState.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/detail/SceneInternals.h"

namespace engine {
namespace {

struct Entry {
    TemplatePtr result;
    std::string error;  // a broken template is not read again; its error is repeated
};

struct Cache {
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Entry, std::less<>> entries;
    detail::RuntimeBinding binding;
    bool listening = false;
};

Cache& TheCache() {
    static Cache cache;
    // The flag is set before registering, so a nested TheCache call cannot add a second listener.
    if (!cache.listening) {
        cache.listening = true;
        AssetFolder::AddRootListener([] { Resources::ClearCache(); });
    }
    return cache;
}

const StaticReset resetResources{[] { Resources::ClearCache(); }};

/// Templates belong to one game run: a new runtime starts with an empty cache.
void CheckRuntime(Cache& cache) {
    if (!Runtime::HasCurrent()) return;
    if (!cache.binding.Bind(FrameEndPhase::ResourceCache, [] {})) cache.entries.clear();
}

}  // namespace

TemplatePtr Resources::LoadOrThrow(std::string_view path) {
    auto& cache = TheCache();
    CheckRuntime(cache);
    if (auto it = cache.entries.find(path); it != cache.entries.end()) {
        // The whole earlier message becomes the detail of the new error, whose file, object path
        // and field are passed empty.
        if (!it->second.result) throw LoadError({}, {}, {}, it->second.error);
        return it->second.result;
    }
    if (!detail::IsPlainAssetPath(path)) throw LoadError({}, {}, {}, "\"" + std::string(path) + "\" is not a template path");
    const std::string file = AssetFolder::TemplatePath(path);
    std::string text;
    // Thrown outside the try below, so a missing file is not remembered: the next call looks for
    // it again.
    if (!ReadTextFile(file, text)) throw LoadError(file, {}, {}, "template \"" + std::string(path) + "\" not found");
    try {
        Json document;
        try {
            ParseJsonText(text, document);
        } catch (const JsonFileError& error) {
            // Converted to LoadError so that the outer handler caches syntax errors as well.
            throw LoadError(file, {}, {}, error.what());
        }
        TemplatePtr result = detail::BuildTemplate(std::string(path), file, document);
        cache.entries[std::string(path)] = Entry{result, {}};
        return result;
    } catch (const LoadError& error) {
        cache.entries[std::string(path)] = Entry{nullptr, error.what()};
        throw;
    }
}

TemplatePtr Resources::Load(std::string_view path) {
    try {
        return LoadOrThrow(path);
    } catch (const LoadError& error) {
        Log::Error("Template \"" + std::string(path) + "\" cannot be loaded: " + error.what());
        return nullptr;
    }
}

void Resources::LoadAsync(std::string path, LoadCallback done) {
    Runtime::Current().Post([path = std::move(path), done = std::move(done)] {
        TemplatePtr result = Load(path);
        if (done) done(result);
    });
}

void Resources::LoadAsync(std::string path, LoadCallback done, Ref<Object> requester) {
    Runtime::Current().Post([path = std::move(path), done = std::move(done), requester] {
        TemplatePtr result = Load(path);
        // Tested after the load, so the template is cached even when the requester has gone.
        if (done && requester.IsAlive()) done(result);
    });
}

bool Resources::Exists(std::string_view path) {
    if (!detail::IsPlainAssetPath(path)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(AssetFolder::TemplatePath(path), error);
}

bool Resources::IsCached(std::string_view path) {
    auto& cache = TheCache();
    auto it = cache.entries.find(path);
    // A remembered failure has a null result and counts as not cached.
    return it != cache.entries.end() && it->second.result;
}

// Remembered errors go too, so a broken template is read again on its next load.
void Resources::ClearCache() { TheCache().entries.clear(); }

// Checks only the path's form and that the file exists; a template with broken content passes.
void ReadContext::CheckTemplate(const std::string& path) {
    if (!detail::IsPlainAssetPath(path)) Fail("\"" + path + "\" is not a template path");
    if (!Resources::Exists(path)) Fail("template \"" + path + "\" not found: " + AssetFolder::TemplatePath(path));
}

}  // namespace engine
