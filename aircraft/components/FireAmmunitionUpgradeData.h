#pragma once
// A gun's ammunition: as a table entry the level's maximum and starting count, as a live store the count a gun
// fires from during a flight. Copying makes a new store: the counts are copied, the handlers are not.
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/base/Signal.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

class FireAmmunitionUpgradeData {
public:
    FireAmmunitionUpgradeData() = default;
    FireAmmunitionUpgradeData(std::int32_t maxCount, std::int32_t count) : m_maxCount(maxCount), m_Count(count) {}
    FireAmmunitionUpgradeData(const FireAmmunitionUpgradeData& other)
        : m_maxCount(other.m_maxCount), m_Count(other.m_Count) {}
    FireAmmunitionUpgradeData& operator=(const FireAmmunitionUpgradeData& other) {
        m_maxCount = other.m_maxCount;
        m_Count = other.m_Count;
        return *this;
    }

    /// Raised with the new count by every change that leaves it at 0 or more.
    engine::Signal<std::int32_t> onCountUpdate;

    std::int32_t m_maxCount = 0;
    std::int32_t m_Count = 0;

    std::int32_t Count() const { return m_Count; }
    bool IsEmpty() const { return m_Count <= 0; }
    /// The level gives this gun no ammunition at all.
    bool Locked() const { return m_maxCount <= 0; }

    /// Takes `value` rounds: true when the store is empty afterwards. A count that stays at 0 or more is announced;
    /// one that would go below 0 becomes 0 without an announcement.
    bool Decrease(std::int32_t value);
    /// Empties the store (announcing 0).
    void Destroy();
    /// Count = maximum, announced.
    void Restore();

    static std::shared_ptr<FireAmmunitionUpgradeData> Empty() { return std::make_shared<FireAmmunitionUpgradeData>(); }
    static std::shared_ptr<FireAmmunitionUpgradeData> Infinity() {
        constexpr auto max = std::numeric_limits<std::int32_t>::max();
        return std::make_shared<FireAmmunitionUpgradeData>(max, max);
    }

    friend bool operator==(const FireAmmunitionUpgradeData& a, const FireAmmunitionUpgradeData& b) {
        return a.m_maxCount == b.m_maxCount && a.m_Count == b.m_Count;
    }

    WL_FIELDS(FireAmmunitionUpgradeData)
};

}  // namespace Game::Airplane::Upgrades
