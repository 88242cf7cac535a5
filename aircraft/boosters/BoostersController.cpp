/*
 * Turns the map of taken boosters into one button set-up per kind. The reactive-force press goes
 * to this airplane's own booster, the other two go through BoosterSources. The button sink must be
 * installed before SetUp runs, because BoosterSources drops a set-up that finds none.
 */
#include "aircraft/boosters/BoostersController.h"

#include <utility>

#include "aircraft/boosters/BoosterSources.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Boosters {

namespace {

// An entry holding false counts the same as a missing one.
bool Taken(const std::map<Utils::BoosterTypes, bool>& taken, Utils::BoosterTypes type) {
    const auto it = taken.find(type);
    return it != taken.end() && it->second;
}

}  // namespace

void BoostersController::SetUp(const std::map<Utils::BoosterTypes, bool>& taken) {
    using Utils::BoosterTypes;
    BoosterSources::Action reactive;
    if (Taken(taken, BoosterTypes::ReactiveForce)) {
        // The press may come long after the set-up: the booster is looked up then, not kept as a pointer.
        reactive = [booster = reactiveForceBooster] {
            if (auto* b = booster.Get()) b->Activate();
        };
    }
    BoosterSources::SetUpButton(BoosterTypes::ReactiveForce, std::move(reactive));

    BoosterSources::Action rockets;
    // The source is read at the press, so one installed or replaced after this set-up is still the
    // one used.
    if (Taken(taken, BoosterTypes::Rockets)) rockets = [] { BoosterSources::LaunchRockets(); };
    BoosterSources::SetUpButton(BoosterTypes::Rockets, std::move(rockets));

    BoosterSources::Action freeze;
    if (Taken(taken, BoosterTypes::TimeFreeze)) freeze = [] { BoosterSources::FreezeTime(); };
    BoosterSources::SetUpButton(BoosterTypes::TimeFreeze, std::move(freeze));
}

}  // namespace Game::Boosters

WL_DEFINE_FIELDS(Game::Boosters::BoostersController, engine::Behaviour, reactiveForceBooster)
