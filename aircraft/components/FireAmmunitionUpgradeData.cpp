#include "aircraft/components/FireAmmunitionUpgradeData.h"

#include <algorithm>

#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Upgrades {

bool FireAmmunitionUpgradeData::Decrease(std::int32_t value) {
    // In 64 bits: a hostile amount must not wrap a nearly empty store round to a full one.
    const std::int64_t count = static_cast<std::int64_t>(m_Count) - value;
    if (count >= 0) {
        m_Count = static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
        onCountUpdate(m_Count);
        if (m_Count > 0) return false;
    }
    m_Count = 0;
    return true;
}

void FireAmmunitionUpgradeData::Destroy() { Decrease(m_Count); }

void FireAmmunitionUpgradeData::Restore() {
    m_Count = m_maxCount;
    onCountUpdate(m_Count);
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::FireAmmunitionUpgradeData, m_maxCount, m_Count)
