#pragma once
// The light-weight materials upgrade: the airplane body's mass per level of the extra upgrade
// `LightWeightMaterials`.
#include "aircraft/components/UpgradeTable.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

struct LightWeightMaterialsUpgradeData {
    /// The body's mass (the physics engine's mass units).
    float m_mass = 0.0f;

    float Mass() const { return m_mass; }
    static LightWeightMaterialsUpgradeData Empty() { return {}; }
    friend bool operator==(const LightWeightMaterialsUpgradeData&, const LightWeightMaterialsUpgradeData&) = default;

    WL_FIELDS(LightWeightMaterialsUpgradeData)
};

class LightWeightMaterialsUpgrade : public engine::Behaviour {
public:
    /// By level.
    UpgradeTable<LightWeightMaterialsUpgradeData> m_data;

    /// The body's mass: in the company tutorial its value when that is not 0, else the fitted level's. 0 means:
    /// keep the template's mass (a level beyond the table also logs an error).
    float GetData(Params::AirplaneType airplane) const;

    WL_FIELDS(LightWeightMaterialsUpgrade)
};

}  // namespace Game::Airplane::Upgrades
