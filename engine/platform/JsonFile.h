#pragma once
// JSON read from files the program does not control (designer assets, input scripts, settings files).
//
// The nesting of objects and arrays is bounded before the parser sees the text: a hostile file then gives an
// error instead of exhausting the stack in whatever walks the document later. Every failure (syntax, a number out
// of range, nesting) is one exception type, so a caller that names the file in its error misses none of them.
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace engine {

/// Deepest nesting of objects and arrays a JSON file may hold (levels).
inline constexpr int kMaxJsonFileDepth = 256;

/// A file's text that is not usable JSON; the message gives the reason, not the file (the caller names it).
class JsonFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// True when `text` opens more than `limit` objects and arrays inside each other, counted without parsing
/// (strings are skipped, so brackets inside them do not count). Text that is not JSON may pass; a parser reports it.
bool JsonNestsDeeperThan(std::string_view text, int limit);

/// Parses `text` into `out`; throws JsonFileError ("not valid JSON: ...", "nested deeper than 256 levels").
void ParseJsonText(std::string_view text, nlohmann::json& out);
void ParseJsonText(std::string_view text, nlohmann::ordered_json& out);

}  // namespace engine
