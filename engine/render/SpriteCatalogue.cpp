/*
 * Holds the set of known sprite names and decides whether a name may be used. Queries go through
 * Loaded(), which tries the asset folder's file once; Load() parses a file and hands its names to
 * Set(), which replaces the whole set. Clear() goes back to the unread state and also runs when
 * the asset root changes, so the next query looks again.
 */
#include "engine/render/SpriteCatalogue.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/StaticState.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/scene/AssetFolder.h"

namespace engine {
namespace {

struct CatalogueState {
    // True once a list is in force, even an empty one, which then accepts only the empty name.
    bool loaded = false;
    bool looked = false;  // the assets folder's file was looked for
    std::set<std::string, std::less<>> names;
};

CatalogueState& State() {
    static CatalogueState state;
    return state;
}

StaticReset resetCatalogue{[] { SpriteCatalogue::Clear(); }};
// AddRootListener() returns nothing, so the comma expression supplies a value and lets the call
// run during static initialisation.
[[maybe_unused]] const bool followRoot = (AssetFolder::AddRootListener([] { SpriteCatalogue::Clear(); }), true);

const CatalogueState& Loaded() {
    auto& s = State();
    if (!s.loaded && !s.looked) {
        // Set before the attempt, so a missing or broken file is tried and logged once, not on
        // every query.
        s.looked = true;
        const std::filesystem::path file = AssetFolder::Root() + "/sprites.json";
        std::error_code error;
        if (std::filesystem::exists(file, error)) {
            try {
                // Load() ends in Set(), which fills the same state that `s` refers to.
                SpriteCatalogue::Load(file);
            } catch (const std::exception& e) {
                Log::Error(e.what());
            }
        }
    }
    return s;
}

}  // namespace

void SpriteCatalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file is reported
    // here too.
    if (!in || !(text << in.rdbuf())) throw std::runtime_error("Sprite catalogue " + file.string() + " cannot be read");
    nlohmann::json json;
    try {
        ParseJsonText(text.str(), json);
    } catch (const JsonFileError& e) {
        throw std::runtime_error("Sprite catalogue " + file.string() + ": " + e.what());
    }
    if (!json.is_array()) throw std::runtime_error("Sprite catalogue " + file.string() + " must be a list of names");
    // Names are gathered aside and handed over only after every entry passes, so a bad file leaves
    // the current catalogue as it was.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_string() || json[i].get_ref<const std::string&>().empty())
            throw std::runtime_error("Sprite catalogue " + file.string() + ": entry " + std::to_string(i) +
                                     " is not a sprite name");
        names.push_back(json[i].get<std::string>());
    }
    Set(std::move(names));
}

void SpriteCatalogue::Set(std::vector<std::string> names) {
    auto& s = State();
    s.names.clear();
    s.names.insert(std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
    s.loaded = true;
    s.looked = true;
}

void SpriteCatalogue::Clear() { State() = CatalogueState{}; }

bool SpriteCatalogue::IsLoaded() { return Loaded().loaded; }

bool SpriteCatalogue::Contains(std::string_view name) {
    // Answered before Loaded(), so asking about no sprite does not read the file.
    if (name.empty()) return true;
    const auto& s = Loaded();
    return name.empty() || !s.loaded || s.names.find(name) != s.names.end();
}

bool SpriteCatalogue::Check(std::string_view name, std::string_view where) {
    if (Contains(name)) return true;
    Log::Error("Unknown sprite \"" + std::string(name) + "\" on " + std::string(where));
    return false;
}

// Sorted and without duplicates, because the names come from a set; empty when no catalogue is
// loaded.
std::vector<std::string> SpriteCatalogue::Names() {
    const auto& s = Loaded();
    return {s.names.begin(), s.names.end()};
}

}  // namespace engine
