/*
 * Cuts a type's short name out of a compiler-made function signature in two passes: one finds
 * where the type ends, the next drops its outer namespaces.
 */
#include "foundation/common/TypeName.h"

namespace Common::detail {

std::string ShortTypeNameFromSignature(std::string_view signature) {
    // GCC: "... RawTypeSignature() [with T = Ns::Type; std::string_view = ...]"; Clang: "... [T = Ns::Type]".
    const auto start = signature.find("T = ");
    if (start == std::string_view::npos) return std::string(signature);
    std::string_view name = signature.substr(start + 4);
    int depth = 0;
    std::size_t end = 0;
    for (; end < name.size(); ++end) {
        const char c = name[end];
        // Depth keeps brackets inside the type from ending it: in "T = int [3]]" the first ]
        // closes the array and the second ends the name.
        if (c == '<' || c == '(' || c == '[') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (c == ']' && depth-- == 0) break;
        else if (c == ';' && depth == 0) break;
    }
    name = name.substr(0, end);
    std::size_t lastScope = std::string_view::npos;
    depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && name[i + 1] == ':') lastScope = i + 1;
    }
    // `lastScope` is the second colon's index: "Ns::Pair<Ns::Key, float>" gives 3, leaving
    // "Pair<Ns::Key, float>".
    if (lastScope != std::string_view::npos) name = name.substr(lastScope + 1);
    return std::string(name);
}

}  // namespace Common::detail
