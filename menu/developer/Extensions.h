#pragma once
// Helpers of the developer panel.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Toggle.h"
#include "menu/developer/ScrollViewControl.h"

namespace Menu::UI::Panels::Developer::Extensions {

/// The member names of an enumeration (WL_ENUM) in declaration order.
template <typename Enum>
std::vector<std::string> MemberNames() {
    std::vector<std::string> names;
    for (const auto& member : WlEnumNames(static_cast<Enum*>(nullptr))) names.emplace_back(member.name);
    return names;
}

/// One toggle per name, made from the scroll view's template outside its container and then listed in it: named
/// "Toggle: <name>", its child "Label" showing the name, switched on; its child "Background" is itemHeight square at
/// (itemHeight / 2, -itemHeight / 2) and the label itemHeight * 1.5 narrower than the toggle. In name order; a copy
/// without a Toggle is an empty handle. No template: an error naming it and no toggles.
std::vector<engine::Ref<engine::Toggle>> GenerateToggles(ScrollViewControl& scrollView,
                                                         const std::vector<std::string>& names);

template <typename Enum>
std::vector<engine::Ref<engine::Toggle>> GenerateToggles(ScrollViewControl& scrollView) {
    return GenerateToggles(scrollView, MemberNames<Enum>());
}

}  // namespace Menu::UI::Panels::Developer::Extensions
