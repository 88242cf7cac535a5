#pragma once
// The short name of a type, without its namespaces ("EngineUpgradeData" for Settings::EngineUpgradeData), for
// messages that name the type of what was missing.
#include <string>
#include <string_view>

namespace Common {

namespace detail {
template <typename T>
constexpr std::string_view RawTypeSignature() {
    return __PRETTY_FUNCTION__;
}
/// The type's part of a signature from RawTypeSignature, namespaces outside template arguments dropped.
std::string ShortTypeNameFromSignature(std::string_view signature);
}  // namespace detail

/// "EngineUpgradeData", "int", "Pair<Ns::Key, float>" (namespaces are dropped only at the outer level).
template <typename T>
std::string ShortTypeName() {
    return detail::ShortTypeNameFromSignature(detail::RawTypeSignature<T>());
}

}  // namespace Common
