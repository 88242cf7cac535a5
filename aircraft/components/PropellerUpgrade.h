#pragma once
// The propellers' upgrade: per level, a propeller's force curve. During a flight it also switches the propeller
// animations with the throttle.
//
// `animators` holds one animator per propeller, in the order of the propeller registry (sorted by tag at wiring):
// animator i turns propeller i. Every walk over them stops at the shorter of the two lists, so content with a
// missing or a surplus animator never reaches past either.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "aircraft/components/UpgradeTable.h"
#include "engine/animation/Animator.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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
    /// Animation states; each state's trigger is its name.
    enum class States : std::int32_t { Start = 0, Stop = 1 };
    WL_NESTED_ENUM(States, Start, Stop)

    /// By level.
    UpgradeTable<PropellerUpgradeData> m_data;
    /// One per registered propeller, in registry order (designer data).
    std::vector<engine::Ref<engine::Animator>> animators;

    /// The propeller's record at the fitted level of its tag (`Propeller0` to `Propeller3`); empty outside the
    /// table.
    PropellerUpgradeData GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const;

    /// The throttle moved: `Start` above 0.01, else `Stop`.
    void OnSliderValueChange(float value);
    /// Switches every animator to `newState`; a `Start` does nothing while the tanks give no fuel, and skips the
    /// propellers whose thrust is locked.
    void SetAnimatorState(States newState);
    /// Stops the animator at `index` (nothing outside the animators).
    void SetStopAnimatorState(std::int32_t index);
    /// Stops every animator of a registered propeller.
    void SetStopAnimatorState();

    /// The last state set on each animator.
    const std::vector<States>& LastStatus() const { return _lastStatus; }

    WL_FIELDS(PropellerUpgrade)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetState(std::size_t index, States newState);

    std::vector<States> _lastStatus;
    std::map<States, std::string> _statesNames;
    engine::Signal<float>::Id throttleHandler_ = 0;
};

}  // namespace Game::Airplane::Upgrades
