/*
 * Finds default upgrade levels by linear search: first an airplane's entry by type, then a level
 * by key inside that entry. The two steps fail differently, since a missing airplane throws while
 * a missing key counts as level 0.
 */
#include "foundation/common/AirplaneComponentsSettings.h"

#include <stdexcept>

#include "engine/scene/FieldCodec.h"

namespace Data::Settings {

using ::Game::Airplane::Params::AdditionalComponents;
using ::Game::Airplane::Params::AirplaneTagName;
using ::Game::Airplane::Params::AirplaneType;

// The reference points into `datas`, so it is valid only while the asset lives and that vector is
// not changed.
const AirplaneData& AirplaneComponentsSettings::GetAirplaneData(AirplaneType type) const {
    for (const auto& data : datas)
        if (data.airplane == type) return data;
    throw std::out_of_range(std::string(kAssetName) + " has no entry for airplane " + ::Settings::EnumName(type));
}

namespace Extensions {

std::int32_t GetUpgradeValue(const AirplaneData& airplaneData, AirplaneTagName tag) {
    // Returning before the search means an entry left at its default key Null never supplies a
    // level, even if its value is 3.
    if (tag == AirplaneTagName::Null) return 0;
    for (const auto& component : airplaneData.components)
        if (component.key == tag) return component.value;
    return 0;
}

std::int32_t GetUpgradeValue(const AirplaneData& airplaneData, AdditionalComponents tag) {
    if (tag == AdditionalComponents::Null) return 0;
    for (const auto& component : airplaneData.additionalComponents)
        if (component.key == tag) return component.value;
    return 0;
}

}  // namespace Extensions
}  // namespace Data::Settings

WL_DEFINE_RECORD(Data::Settings::ComponentData, key, value)
WL_DEFINE_RECORD(Data::Settings::AdditionalComponentsData, key, value)
WL_DEFINE_RECORD(Data::Settings::AirplaneData, airplane, components, additionalComponents)
WL_DEFINE_RECORD(Data::Settings::AirplaneComponentsSettings, datas)
