#pragma once
// The landing gear's upgrade: its hit points and the material its collider takes while braking, per level.
#include <cstdint>

#include "aircraft/components/UpgradeTable.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

struct GearUpgradeData {
    /// The gear's hit points.
    std::int32_t m_maxHP = 0;
    /// The collider's material while braking.
    engine::AssetRef<engine::PhysicsMaterial2D> m_break_material;

    std::int32_t MaxHp() const { return m_maxHP; }
    const engine::AssetRef<engine::PhysicsMaterial2D>& BreakMaterial() const { return m_break_material; }

    static GearUpgradeData Empty() { return {}; }
    friend bool operator==(const GearUpgradeData&, const GearUpgradeData&) = default;

    WL_FIELDS(GearUpgradeData)
};

class GearUpgrade : public engine::Behaviour {
public:
    /// By level.
    UpgradeTable<GearUpgradeData> m_data;

    /// The record of the fitted `GearFront` level; empty outside the table, which is logged as an error: the gear
    /// then keeps its template's hit points and its own brake material.
    GearUpgradeData GetData(Params::AirplaneType airplane) const;

    WL_FIELDS(GearUpgrade)
};

}  // namespace Game::Airplane::Upgrades
