/*
 * Reads data assets from JSON and keeps one shared instance per name. LoadShared() tries the cache
 * first, then checks the name, parses the file and lets the factory build the record, which is
 * cached only if all of that succeeds. A record with asset fields comes back here through
 * ReadContext::LoadAsset(), so loads can nest, and the names in progress are tracked to catch
 * cycles.
 */
#include "engine/scene/DataAssets.h"

#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/base/StaticState.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/scene/AssetFolder.h"

namespace engine {
namespace {

// The pointer has lost its type, so `type` is what makes the cast back to the record valid.
struct Entry {
    std::type_index type{typeid(void)};
    std::shared_ptr<void> asset;
};

struct Cache {
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> loading;  // names being read (a cycle is an error)
    bool listening = false;
};

Cache& TheCache() {
    static Cache cache;
    // The flag keeps the listener from being added twice; Clear() leaves it set for that reason.
    if (!cache.listening) {
        cache.listening = true;
        AssetFolder::AddRootListener([] { DataAssets::Clear(); });
    }
    return cache;
}

const StaticReset resetAssets{[] { DataAssets::Clear(); }};

// Accepts subfolders but no empty, "." or ".." part: "Cars/Fast" passes, while "../Fast" and
// "Cars//Fast" fail.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The "<=" catches a trailing slash: for "a/" the second pass starts at 2, the size, and finds
    // an empty part.
    while (start <= name.size()) {
        const auto slash = name.find('/', start);
        const auto part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace

std::shared_ptr<void> DataAssets::LoadShared(const std::string& name, std::type_index type,
                                             ReadContext::AssetFactory factory, const ReadContext& requester) {
    auto& cache = TheCache();
    if (auto it = cache.entries.find(name); it != cache.entries.end()) {
        if (it->second.type != type)
            requester.Fail("data asset \"" + name + "\" is a " + QualifiedTypeName(it->second.type) + ", not a " +
                           QualifiedTypeName(type));
        return it->second.asset;
    }
    if (!IsPlainName(name)) requester.Fail("\"" + name + "\" is not a data asset name");
    // If A refers to B and B to A, A is still in `loading` at the second request, which fails here
    // instead of recursing without end.
    if (cache.loading.count(name)) requester.Fail("data asset \"" + name + "\" refers to itself");
    const std::string file = AssetFolder::DataPath(name);
    std::string text;
    if (!ReadTextFile(file, text)) requester.Fail("data asset \"" + name + "\" not found: " + file);

    ReadContext context(file);
    Json json;
    try {
        ParseJsonText(text, json);
    } catch (const JsonFileError& error) {
        context.Fail(error.what());
    }
    cache.loading.insert(name);
    std::shared_ptr<void> asset;
    try {
        asset = factory(json, context);
    } catch (...) {
        // A name left behind after a failure would make the next attempt report a cycle.
        cache.loading.erase(name);
        throw;
    }
    cache.loading.erase(name);
    // Stored only once the factory has returned, so a nested request cannot receive a half-read
    // record.
    cache.entries[name] = Entry{type, asset};
    return asset;
}

bool DataAssets::IsLoaded(const std::string& name) { return TheCache().entries.count(name) != 0; }

void DataAssets::Clear() {
    auto& cache = TheCache();
    cache.entries.clear();
    cache.loading.clear();
}

void DataAssets::LogLoadError(const LoadError& error) { Log::Error(error.what()); }

// Passes itself as the requester, so a missing file is reported at the field that names the asset.
std::shared_ptr<void> ReadContext::LoadAsset(const std::string& name, std::type_index type, AssetFactory factory) {
    return DataAssets::LoadShared(name, type, factory, *this);
}

}  // namespace engine
