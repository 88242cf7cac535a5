#pragma once
// Designer data asset: the free-flight mission texts, indexed by mission index.
#include <string>
#include <vector>

#include "engine/scene/Reflection.h"

namespace Data {

struct MissionDescription {
    std::string header;
    /// Sprite name.
    std::string icon;
    std::string description;
    WL_FIELDS(MissionDescription)
};

struct MissionDescriptionContainer {
    static constexpr const char* kAssetName = "MissionDescriptionContainer";

    std::vector<MissionDescription> data;

    /// The mission's texts; an index outside the array throws std::out_of_range naming the asset.
    const MissionDescription& Get(int missionIndex) const;

    WL_FIELDS(MissionDescriptionContainer)
};

}  // namespace Data
