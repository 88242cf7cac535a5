/*
 * Checks nesting with a plain character scan, then parses, turning both kinds of failure into
 * JsonFileError.
 */
#include "engine/platform/JsonFile.h"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
// Stops at the first bracket beyond the limit: `[[` with a limit of 1 reaches depth 2 and returns
// true.
bool JsonNestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so `\"` does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

namespace {

template <typename Document>
void Parse(std::string_view text, Document& out) {
    // Must precede the parse, so that text nested too deeply never becomes a document.
    if (JsonNestsDeeperThan(text, kMaxJsonFileDepth))
        throw JsonFileError("nested deeper than " + std::to_string(kMaxJsonFileDepth) + " levels of objects and arrays");
    try {
        // Assigned after parsing succeeds, so a syntax error leaves `out` as it was.
        out = Document::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // out_of_range (a number like 1e400) is not a parse_error but is just as much the file's fault
        throw JsonFileError(std::string("not valid JSON: ") + error.what());
    }
}

}  // namespace

void ParseJsonText(std::string_view text, nlohmann::json& out) { Parse(text, out); }
void ParseJsonText(std::string_view text, nlohmann::ordered_json& out) { Parse(text, out); }

}  // namespace engine
