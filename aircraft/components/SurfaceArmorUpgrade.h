#pragma once
// The surface plates' upgrade: each plate's hit points per level of its own slot (`Armor9` to `Armor1`).
#include <cstdint>

#include "aircraft/components/UpgradeTable.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

struct SurfaceArmorUpgradeData {
    /// The plate's hit points.
    std::int32_t m_maxHP = 0;

    std::int32_t MaxHp() const { return m_maxHP; }
    static SurfaceArmorUpgradeData Empty() { return {}; }
    friend bool operator==(const SurfaceArmorUpgradeData&, const SurfaceArmorUpgradeData&) = default;

    WL_FIELDS(SurfaceArmorUpgradeData)
};

class SurfaceArmorUpgrade : public engine::Behaviour {
public:
    /// By level.
    UpgradeTable<SurfaceArmorUpgradeData> m_data;

    /// The plate's hit points: in the company tutorial its value when that is not 0, else the fitted level's. 0
    /// means: keep the plate's template hit points (a level beyond the table also logs an error).
    std::int32_t GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const;

    WL_FIELDS(SurfaceArmorUpgrade)
};

}  // namespace Game::Airplane::Upgrades
