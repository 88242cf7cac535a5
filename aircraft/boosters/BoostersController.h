#pragma once
// Binds the booster buttons of the flight controls to the boosters the player took before the flight; a kind not
// taken (or missing from the map) gets no action, which hides its button.
#include <map>

#include "aircraft/boosters/ReactiveForceBooster.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Boosters {

class BoostersController : public engine::Behaviour {
public:
    /// The airplane's reactive-force booster (its own child object, off until used).
    engine::Ref<ReactiveForceBooster> reactiveForceBooster;

    /// Called once when the flight continues after the booster pick, with the kinds the player took.
    void SetUp(const std::map<Utils::BoosterTypes, bool>& taken);

    WL_FIELDS(BoostersController)
};

}  // namespace Game::Boosters
