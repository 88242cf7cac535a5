#pragma once
// Designer data asset: the default upgrade level of every part and extra upgrade, per airplane type. The settings
// manager references it; new airplane records read their starting levels from it. It must hold an entry for each
// airplane type 0 to 7.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Reflection.h"
#include "foundation/settings/GameEnums.h"

namespace Data::Settings {

struct ComponentData {
    ::Game::Airplane::Params::AirplaneTagName key = ::Game::Airplane::Params::AirplaneTagName::Null;
    /// Default level.
    std::int32_t value = 0;
    WL_FIELDS(ComponentData)
};

struct AdditionalComponentsData {
    ::Game::Airplane::Params::AdditionalComponents key = ::Game::Airplane::Params::AdditionalComponents::Null;
    /// Default level.
    std::int32_t value = 0;
    WL_FIELDS(AdditionalComponentsData)
};

struct AirplaneData {
    ::Game::Airplane::Params::AirplaneType airplane = ::Game::Airplane::Params::AirplaneType::SPAD_S7;
    std::vector<ComponentData> components;
    std::vector<AdditionalComponentsData> additionalComponents;
    WL_FIELDS(AirplaneData)
};

struct AirplaneComponentsSettings {
    /// The asset's name in `assets/data/`.
    static constexpr const char* kAssetName = "AirplaneComponentsSettings";

    std::vector<AirplaneData> datas;

    /// The first entry for `type`; std::out_of_range naming the asset and the type when there is none.
    const AirplaneData& GetAirplaneData(::Game::Airplane::Params::AirplaneType type) const;

    WL_FIELDS(AirplaneComponentsSettings)
};

namespace Extensions {
/// 0 for `Null`; else the level of the first `components` entry with that key, 0 when there is none.
std::int32_t GetUpgradeValue(const AirplaneData& airplaneData, ::Game::Airplane::Params::AirplaneTagName tag);
/// 0 for `Null`; else the level of the first `additionalComponents` entry with that key, 0 when there is none.
std::int32_t GetUpgradeValue(const AirplaneData& airplaneData, ::Game::Airplane::Params::AdditionalComponents tag);
}  // namespace Extensions

}  // namespace Data::Settings
