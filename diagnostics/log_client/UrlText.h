#pragma once
// Identifiers that become parts of a request address.
#include <cstddef>
#include <string>
#include <string_view>

namespace Diagnostics {

/// Every byte except the unreserved characters (A-Z a-z 0-9 - . _ ~) as %XX, so an identifier is always exactly
/// one path segment.
std::string PercentEncode(std::string_view text);

/// The checked, percent-encoded identifier: throws std::invalid_argument naming `what` when `value` is empty or
/// longer than `maxLength` characters (UTF-16 units), or "." or "..".
std::string UrlIdentifier(std::string_view what, std::string_view value, std::size_t maxLength = 128);

}  // namespace Diagnostics
