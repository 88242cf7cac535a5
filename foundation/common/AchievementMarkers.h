#pragma once
// The markers of the achievement types (their group and step count) and of the achievement groups (their default
// step count). The achievement enumerations attach them through EnumMarkersOf (EnumMarkers.h).
#include <cstdint>
#include <string>

#include "foundation/common/EnumMarkers.h"
#include "foundation/common/Errors.h"
#include "foundation/common/TypeName.h"

namespace Settings::Game::Models {
enum class AchievementGroups : std::int32_t;
}  // namespace Settings::Game::Models

namespace Common {

struct AchievementGroupData {
    Settings::Game::Models::AchievementGroups AchievementGroup{};
    int MaxStepCount = 0;
};

/// On an achievement type: its group and the number of steps.
struct AchievementGroupAttribute {
    AchievementGroupData Data;
};

/// On an achievement group: the step count of its members by default.
struct AchievementGroupDefaultStepsCountAttribute {
    int DefaultStepsCount = 0;
};

namespace EnumExtension {

/// The group data of an achievement type. Throws NullReferenceError
/// "There is no AchievementGroupAttribute at value \"<member>\"" when the member has no such marker.
template <typename E>
AchievementGroupData GetAchievementGroup(E value) {
    if (auto marker = Extensions::GetAttribute<AchievementGroupAttribute>(value)) return marker->Data;
    throw NullReferenceError("There is no AchievementGroupAttribute at value \"" + EnumMemberName(value) + "\"");
}

/// The default step count of an achievement group. Throws NullReferenceError "There is no
/// AchievementGroupDefaultStepsCountAttribute at value \"<member>\" of type <enumeration>" when it has none.
template <typename G = Settings::Game::Models::AchievementGroups>
int GetAchievementGroupDefaultStepsCount(G group) {
    if (auto marker = Extensions::GetAttribute<AchievementGroupDefaultStepsCountAttribute>(group))
        return marker->DefaultStepsCount;
    throw NullReferenceError("There is no AchievementGroupDefaultStepsCountAttribute at value \"" +
                             EnumMemberName(group) + "\" of type " + ShortTypeName<G>());
}

}  // namespace EnumExtension
}  // namespace Common
