#pragma once
// Markers attached to enumeration members (a group, a step count, a description), and member names.
//
// The owner of an enumeration attaches markers with a function next to the enumeration, found by
// argument-dependent lookup:
//
//   enum class AchievementTypes : std::int32_t { SafeLand = 0, Climber = 3 };
//   inline const Common::EnumMarkers<AchievementTypes>& EnumMarkersOf(AchievementTypes*) {
//       static const Common::EnumMarkers<AchievementTypes> markers{
//           {AchievementTypes::SafeLand, "SafeLand", {Common::DescriptionAttribute{"Land safely"}}},
//           {AchievementTypes::Climber, "Climber", {}},
//       };
//       return markers;
//   }
//
// A marker is a value of any copyable type; a member holds at most one marker of each type (the first counts).
// An enumeration without EnumMarkersOf has no markers. The table is read only; it lives for the whole run.
#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Common {

/// One member of an enumeration with its name and markers.
template <typename E>
struct EnumMember {
    E value{};
    std::string_view name;
    std::vector<std::any> markers;
};

template <typename E>
class EnumMarkers {
    static_assert(std::is_enum_v<E>);

public:
    EnumMarkers(std::initializer_list<EnumMember<E>> members) : members_(members) {}

    /// The first listed member with this value; nullptr when the value is not listed.
    const EnumMember<E>* Find(E value) const {
        for (const auto& member : members_)
            if (member.value == value) return &member;
        return nullptr;
    }
    const std::vector<EnumMember<E>>& members() const { return members_; }

private:
    std::vector<EnumMember<E>> members_;
};

/// The description marker of a member.
struct DescriptionAttribute {
    std::string Description;
};

namespace detail {

template <typename E>
concept HasEnumMarkers = requires {
    { EnumMarkersOf(static_cast<E*>(nullptr)) } -> std::convertible_to<const EnumMarkers<E>&>;
};
/// Names from the engine's reflection (WL_ENUM).
template <typename E>
concept HasReflectedNames = requires {
    WlEnumNames(static_cast<E*>(nullptr)).begin()->name;
    WlEnumNames(static_cast<E*>(nullptr)).begin()->value;
};
/// Names from an `EnumName(value)` function next to the enumeration.
template <typename E>
concept HasEnumNameFunction = requires(E value) {
    { EnumName(value) } -> std::convertible_to<std::string>;
};

template <typename E>
const EnumMember<E>* FindMember(E value) {
    if constexpr (HasEnumMarkers<E>) return EnumMarkersOf(static_cast<E*>(nullptr)).Find(value);
    else return nullptr;
}

template <typename T, typename E>
std::optional<T> MarkerOf(const EnumMember<E>* member) {
    if (!member) return std::nullopt;
    for (const auto& marker : member->markers)
        if (const T* found = std::any_cast<T>(&marker)) return *found;
    return std::nullopt;
}

}  // namespace detail

/// The member's name: from its markers table, else from the engine's reflection (WL_ENUM), else from an
/// `EnumName(value)` function next to the enumeration, else the value's integer text.
template <typename E>
std::string EnumMemberName(E value) {
    static_assert(std::is_enum_v<E>);
    if (const auto* member = detail::FindMember(value); member && !member->name.empty())
        return std::string(member->name);
    if constexpr (detail::HasReflectedNames<E>) {
        for (const auto& entry : WlEnumNames(static_cast<E*>(nullptr)))
            if (static_cast<long long>(entry.value) == static_cast<long long>(value)) return std::string(entry.name);
    } else if constexpr (detail::HasEnumNameFunction<E>) {
        return std::string(EnumName(value));
    }
    return std::to_string(static_cast<long long>(value));
}

namespace Extensions {

/// The marker of type T on the member that `value` names; none when it has none.
template <typename T, typename E>
std::optional<T> GetAttribute(E value) {
    return detail::MarkerOf<T>(detail::FindMember(value));
}

/// The marker of type T on the member named `field` (`value` only selects the enumeration); none when no member
/// has that name or it has no such marker.
template <typename T, typename E>
std::optional<T> GetAttribute(E /*value*/, std::string_view field) {
    if constexpr (detail::HasEnumMarkers<E>) {
        for (const auto& member : EnumMarkersOf(static_cast<E*>(nullptr)).members())
            if (EnumMemberName(member.value) == field) return detail::MarkerOf<T>(&member);
    }
    return std::nullopt;
}

}  // namespace Extensions

namespace EnumExtension {

/// The member's description marker, or its name when it has none.
template <typename E>
std::string GetDescription(E value) {
    if (auto description = Extensions::GetAttribute<DescriptionAttribute>(value)) return description->Description;
    return EnumMemberName(value);
}

}  // namespace EnumExtension
}  // namespace Common
