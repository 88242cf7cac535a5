#pragma once
// The names of the sprites the game may show. Headless a sprite is only its name; a front end maps names to
// pictures. Loaded from `assets/sprites.json`, a JSON list of names.
//
// The catalogue of the assets folder (AssetFolder) is read when first needed, and again after the folder changes.
// Without a catalogue file (and until one is loaded or set) every name is accepted. With one, an unknown name is an
// error: renderers and images log it and stay without a sprite.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteCatalogue {
public:
    /// Replaces the catalogue by the names in the file; throws std::runtime_error naming the file when it is
    /// missing, not JSON, or not a list of texts.
    static void Load(const std::filesystem::path& file);
    /// Replaces the catalogue by these names.
    static void Set(std::vector<std::string> names);
    /// Forgets the catalogue; the assets folder's file is read again when next needed.
    static void Clear();

    static bool IsLoaded();
    /// True when the name is in the catalogue (or no catalogue is loaded); the empty name (no sprite) is always
    /// accepted.
    static bool Contains(std::string_view name);
    /// Contains, logging "Unknown sprite "<name>" on <where>" as an error when it is not.
    static bool Check(std::string_view name, std::string_view where);
    static std::vector<std::string> Names();
};

}  // namespace engine
