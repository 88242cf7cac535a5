#pragma once
// The propellers' upgrade: per level, a propeller's force curve. During a flight it also switches the propeller
// animations with the throttle.
#include "aircraft/components/UpgradeTable.h"
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

struct PropellerUpgradeData {
    /// The propeller's force factor over its health value (0.4 to 1, or 0 when locked).
    engine::AnimationCurve curve_koeff_force;

    /// The curve at `input`; 0 for a curve without keys.
    float GetValue(float input) const {
        return curve_koeff_force.length() == 0 ? 0.0f : curve_koeff_force.Evaluate(input);
    }

    static PropellerUpgradeData Empty() { return {}; }
    friend bool operator==(const PropellerUpgradeData&, const PropellerUpgradeData&) = default;

    WL_FIELDS(PropellerUpgradeData)
};

class PropellerUpgrade : public engine::Behaviour {
public:
    /// By level.
    UpgradeTable<PropellerUpgradeData> m_data;

    /// The propeller's record at the fitted level of its tag (`Propeller0` to `Propeller3`); empty outside the
    /// table.
    PropellerUpgradeData GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const;

    WL_FIELDS(PropellerUpgrade)
};

}  // namespace Game::Airplane::Upgrades
