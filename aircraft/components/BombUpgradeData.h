#pragma once
// The bombs of one level (`BombUpgradeData`, a table entry) and the bomb stock of a flight made from it
// (`BombUpgradeDataClass`, shared by the bomb controller and the display's counter).
#include <cstdint>
#include <memory>

#include "aircraft/weapons/BombTypes.h"
#include "engine/base/Signal.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

class BombUpgradeDataClass;

struct BombUpgradeData {
    Weapons::BombTypes m_type = Weapons::BombTypes::_25;
    std::int32_t m_maxCount = 0;

    /// A new stock of this kind, full.
    std::shared_ptr<BombUpgradeDataClass> CreateClass() const;

    /// `_25` and no bombs.
    static BombUpgradeData Empty() { return {}; }
    bool IsEmpty() const { return *this == Empty(); }
    friend bool operator==(const BombUpgradeData&, const BombUpgradeData&) = default;

    WL_FIELDS(BombUpgradeData)
};

class BombUpgradeDataClass {
public:
    BombUpgradeDataClass(Weapons::BombTypes type, std::int32_t maxCount)
        : Type(type), _maxCount(maxCount), Count(maxCount) {}

    /// Raised with the new count after a drop and after a refill.
    engine::Signal<std::int32_t> onCountChange;

    const Weapons::BombTypes Type;

    std::int32_t MaxCount() const { return _maxCount; }
    std::int32_t GetCount() const { return Count; }

    /// Takes one bomb: with none left nothing happens and `success` is left as the caller set it; else `success`
    /// becomes true and the new count is announced.
    void Decrease(bool& success);
    /// Count = maximum, announced (the refill at a control point).
    void Restore();

private:
    std::int32_t _maxCount;
    std::int32_t Count;
};

}  // namespace Game::Airplane::Upgrades
