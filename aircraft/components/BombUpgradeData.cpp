/*
 * Makes a flight's bomb stock from a level's record, then counts it down and refills it, storing
 * each new count before announcing it.
 */
#include "aircraft/components/BombUpgradeData.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Upgrades {

std::shared_ptr<BombUpgradeDataClass> BombUpgradeData::CreateClass() const {
    return std::make_shared<BombUpgradeDataClass>(m_type, m_maxCount);
}

// From 2 bombs, two calls succeed and announce 1 and 0; a third leaves `success` untouched, so
// callers must clear it beforehand.
void BombUpgradeDataClass::Decrease(bool& success) {
    if (Count == 0) return;
    success = true;
    --Count;
    onCountChange(Count);
}

void BombUpgradeDataClass::Restore() {
    Count = _maxCount;
    onCountChange(Count);
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::BombUpgradeData, m_type, m_maxCount)
