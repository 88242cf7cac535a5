#pragma once
// Lengths of UTF-8 text counted as UTF-16 code units: the unit the log service and the stored records count
// characters in. A character outside the basic plane counts 2; a byte that is not valid UTF-8 counts 1.
#include <cstddef>
#include <string_view>

namespace Diagnostics {

std::size_t Utf16Length(std::string_view utf8);

/// The longest prefix of at most `maxUnits` UTF-16 units that ends on a character boundary (a character that
/// would straddle the limit is left out whole).
std::string_view CutUtf16(std::string_view utf8, std::size_t maxUnits);

}  // namespace Diagnostics
