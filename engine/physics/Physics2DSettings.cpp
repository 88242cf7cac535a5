/*
 * Builds a Physics2DSettings from JSON and keeps its layer matrix and names. Load reads and parses
 * the text, then FromJson starts from the defaults and overwrites the members it finds, stopping
 * with an exception at the first bad one. A caller therefore gets complete settings or none.
 */
#include "engine/physics/Physics2DSettings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonFile.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view source, const std::string& what) {
    throw std::runtime_error(std::string(source) + ": " + what);
}

// Reads 64 bits and checks the range before narrowing; 4294967296 cut to an int first would pass
// as layer 0. A number written as 3.0 is refused, since it is not stored as an integer.
int ReadLayer(const nlohmann::json& value, std::string_view source, const std::string& where) {
    if (!value.is_number_integer()) Fail(source, where + " must be a layer number");
    const auto layer = value.get<std::int64_t>();
    if (layer < 0 || layer >= Physics2DSettings::kLayerCount)
        Fail(source, where + ": layer " + std::to_string(layer) + " is outside 0..31");
    return static_cast<int>(layer);
}

// The type test comes first, as get would throw the library's own error for text, without naming
// the source.
int ReadIterations(const nlohmann::json& value, std::string_view source, const char* key) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < 1 || value.get<std::int64_t>() > 100)
        Fail(source, std::string("\"") + key + "\" must be a whole number from 1 to 100");
    return value.get<int>();
}

bool ReadBool(const nlohmann::json& value, std::string_view source, const char* key) {
    if (!value.is_boolean()) Fail(source, std::string("\"") + key + "\" must be true or false");
    return value.get<bool>();
}

}  // namespace

// The member initialiser zeroes the masks, which would mean that nothing collides, so they are
// filled with ones here.
Physics2DSettings::Physics2DSettings() {
    collisionMasks.fill(0xFFFFFFFFu);
    layerNames[0] = "Default";
}

// Changes both entries to keep the matrix symmetric: for layers 19 and 0, bit 0 of entry 19 and
// bit 19 of entry 0. The shifted 1 is unsigned so that layer 31 works too. Passing the same layer
// twice controls collisions within it.
void Physics2DSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount)
        throw std::out_of_range("Layer pair " + std::to_string(a) + ", " + std::to_string(b) + " is outside 0..31");
    if (collide) {
        collisionMasks[a] |= 1u << b;
        collisionMasks[b] |= 1u << a;
    } else {
        collisionMasks[a] &= ~(1u << b);
        collisionMasks[b] &= ~(1u << a);
    }
}

// Unnamed layers hold empty names, so an empty search must be refused or it would match the first
// of them. If two layers share a name, the lower number wins.
int Physics2DSettings::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layerNames[i] == name) return i;
    return -1;
}

Physics2DSettings Physics2DSettings::FromJson(const nlohmann::json& json, std::string_view source) {
    if (!json.is_object()) Fail(source, "the settings must be a JSON object");
    Physics2DSettings s;
    for (const auto& [key, value] : json.items()) {
        if (key == "gravity") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                Fail(source, "\"gravity\" must be [x, y]");
            s.gravity = {value[0].get<float>(), value[1].get<float>()};
        } else if (key == "velocityIterations") {
            s.velocityIterations = ReadIterations(value, source, "velocityIterations");
        } else if (key == "positionIterations") {
            s.positionIterations = ReadIterations(value, source, "positionIterations");
        } else if (key == "queriesHitTriggers") {
            s.queriesHitTriggers = ReadBool(value, source, "queriesHitTriggers");
        } else if (key == "queriesStartInColliders") {
            s.queriesStartInColliders = ReadBool(value, source, "queriesStartInColliders");
        } else if (key == "layers") {
            if (!value.is_object()) Fail(source, "\"layers\" must map layer numbers to names");
            for (const auto& [number, name] : value.items()) {
                std::size_t used = 0;
                int layer = -1;
                // A failed conversion leaves layer at -1, which the check below reports in the
                // same words as other bad keys.
                try {
                    layer = std::stoi(number, &used);
                } catch (const std::exception&) {
                }
                // Comparing the used length rejects trailing text: for "4x" stoi returns 4 but
                // uses only one of two characters.
                if (used != number.size() || layer < 0 || layer >= kLayerCount)
                    Fail(source, "\"layers\": \"" + number + "\" is not a layer number from 0 to 31");
                if (!name.is_string()) Fail(source, "\"layers\": the name of layer " + number + " must be text");
                s.layerNames[layer] = name.get<std::string>();
            }
        } else if (key == "ignoreCollisions") {
            if (!value.is_array()) Fail(source, "\"ignoreCollisions\" must be a list of [layer, layer] pairs");
            for (std::size_t i = 0; i < value.size(); ++i) {
                const auto& pair = value[i];
                const std::string where = "\"ignoreCollisions\"[" + std::to_string(i) + "]";
                if (!pair.is_array() || pair.size() != 2) Fail(source, where + " must be [layer, layer]");
                // ReadLayer validates both numbers first, so a bad pair is reported with its
                // position in the list and not as the out_of_range of SetLayersCollide.
                s.SetLayersCollide(ReadLayer(pair[0], source, where), ReadLayer(pair[1], source, where), false);
            }
        } else if (key == "defaultMaterial") {
            if (!value.is_object()) Fail(source, "\"defaultMaterial\" must be {\"friction\": f, \"bounciness\": b}");
            for (const auto& [member, number] : value.items()) {
                // The order matters: the value is read as a float only once it is known to be a
                // number.
                if ((member != "friction" && member != "bounciness") || !number.is_number() ||
                    number.get<float>() < 0.0f)
                    Fail(source, "\"defaultMaterial\": \"" + member + "\" must be friction or bounciness, 0 or more");
                (member == "friction" ? s.defaultMaterial.friction : s.defaultMaterial.bounciness) =
                    number.get<float>();
            }
        } else {
            // Refusing unknown keys makes a misspelt setting visible instead of silently leaving
            // the default.
            Fail(source, "unknown member \"" + key + "\"");
        }
    }
    return s;
}

Physics2DSettings Physics2DSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file is also
    // reported as unreadable.
    if (!in || !(text << in.rdbuf())) throw std::runtime_error(file.string() + ": cannot be read");
    nlohmann::json json;
    try {
        ParseJsonText(text.str(), json);
    } catch (const JsonFileError& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    // FromJson puts the file name into its own messages, so it needs no rewrapping like the
    // parser's errors.
    return FromJson(json, file.string());
}

}  // namespace engine
