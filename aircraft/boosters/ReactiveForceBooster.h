#pragma once
// The reactive-force booster: while its object is on, the thrust is multiplied by `activeBoostAspect`. Switching the
// object on starts the boost; "Deactivate" follows `workTime` seconds of game time later, so a pause stretches the
// boost in real time. The object stays off in the airplane template, since switching it on is the boost.
#include <string_view>

#include "aircraft/components/IResetState.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/UiEvent.h"

namespace Game::Boosters {

class ReactiveForceBooster : public engine::Behaviour, public Airplane::IResetState {
public:
    /// The thrust's booster factor: 1 while no boost runs.
    static float ReactiveBoostAspect();

    /// Raised with the new factor whenever the boost starts or ends.
    engine::UiEvent<float> onReactiveForceChanged;
    /// The factor while boosting.
    float activeBoostAspect = 5.0f;
    /// How long a boost lasts, in seconds of game time.
    float workTime = 10.0f;

    /// Switches the booster's object on, which starts the boost.
    void Activate();
    /// Ends the boost: the object goes off and the factor returns to 1.
    void Deactivate();
    /// The repair ends a running boost at once; no later "Deactivate" runs.
    bool ResetState() override;

    WL_FIELDS(ReactiveForceBooster)
    WL_METHODS(ReactiveForceBooster, engine::Behaviour, WL_METHOD(ReactiveForceBooster, Deactivate))

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static constexpr std::string_view _deactivateName = "Deactivate";
    void SetAspect(float value);
};

}  // namespace Game::Boosters
