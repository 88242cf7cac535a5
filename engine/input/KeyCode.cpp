/*
 * Converts key codes to names and back. Both directions search the name table first, then compute
 * letters, digits and function keys from the first key of their run, which works only while the
 * enumerators of each run stay consecutive. A code outside these prints as Key and its number, a
 * form the parser does not accept.
 */
#include "engine/input/KeyCode.h"

namespace engine {
namespace {

struct Named {
    const char* name;
    KeyCode key;
};

constexpr Named kNamed[] = {
    {"None", KeyCode::None},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"Delete", KeyCode::Delete},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"LeftShift", KeyCode::LeftShift},
    {"LeftControl", KeyCode::LeftControl},
    {"Menu", KeyCode::Menu},
};

KeyCode Offset(KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); }
int Index(KeyCode key, KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); }

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // An alias for reading only: the table has no such entry, so the key prints as Escape.
    if (name == "Back") return KeyCode::Escape;
    for (const auto& n : kNamed)
        if (name == n.name) return n.key;
    // Only capitals match. "C" gives 97 + 2 = 99.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Offset(KeyCode::A, name[0] - 'A');
    if (name.size() == 6 && name.starts_with("Alpha") && name[5] >= '0' && name[5] <= '9')
        return Offset(KeyCode::Alpha0, name[5] - '0');
    // A lone "F" was already taken as a letter above. "F12" builds n = 1, then 12, and gives 282 +
    // 11 = 293; "F0" and "F13" end as nullopt.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12) return Offset(KeyCode::F1, n - 1);
    }
    return std::nullopt;
}

std::string ToString(KeyCode key) {
    for (const auto& n : kNamed)
        if (n.key == key) return n.name;
    if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('A' + Index(key, KeyCode::A)));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return "Alpha" + std::to_string(Index(key, KeyCode::Alpha0));
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return "F" + std::to_string(Index(key, KeyCode::F1) + 1);
    return "Key" + std::to_string(static_cast<int>(key));
}

}  // namespace engine
